// SoundService: the switches read at wake, written on change, and applied to sources and
// mixers; one-shots go to the short-sound source.
#include "services/SoundService.h"

#include <gtest/gtest.h>

#include "core/ILogSink.h"
#include "engine/AudioMixer.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/TempFolder.h"
#include "engine/headless/RecordingAudioBackend.h"

namespace {

using Services::SoundService;

// Runs the sound service on mixers, sources and a key-value store kept in a file, with a recording
// backend that notes what was played. Make wires the sources to their groups and adds the service
// to a scene object, and the service has its switches from the store by the time Make returns, so
// a stored value has to be set before that call. The tests then flip switches and compare source
// volumes, mixer volumes and stored keys. A second Make in one test stands for the next start of
// the game.
struct NullSink : Core::ILogSink {
    void Write(Core::LogLevel, std::string_view) override {}
};

class SoundServiceTest : public testing::Test {
protected:
    TempFolder folder;
    Engine::RecordingAudioBackend backend;
    Engine::AudioMixer uiMixer{"UI"}, musicMixer{"Music"};
    Engine::AudioMixerGroup& uiGroup = uiMixer.AddGroup("UI");
    Engine::AudioMixerGroup& musicGroup = musicMixer.AddGroup("Music");
    Engine::AudioSource shortSounds{backend}, music{backend};
    NullSink sink;
    Core::Log log{sink};
    // Declared after the sources, groups and log, so the scene and the service in it are destroyed
    // before the objects they were wired to.
    Engine::EngineContext engine;

    std::filesystem::path StoreFile() const { return folder.Path() / "settings.kv"; }

    SoundService& Make(Engine::KeyValueStore& store) {
        shortSounds.SetOutput(&uiGroup);
        music.SetOutput(&musicGroup);
        SoundService::Wiring wiring;
        wiring.audioSource = &shortSounds;
        wiring.musicAudioSource = &music;
        wiring.uiMixerGroup = &uiGroup;
        wiring.musicMixerGroup = &musicGroup;
        auto clip = [](const char* name) {
            // The samples are all silence; the tests tell clips apart by name alone.
            return std::make_shared<const Engine::AudioClip>(name, 22050, 1,
                                                             std::vector<std::int16_t>(2205, 0));
        };
        // The order is part of the wiring: it has to match open planet, currency, upgrade,
        // ability, shot and blow-up, as the play test below expects.
        wiring.clips = {clip("open"),    clip("currency"), clip("upgrade"),
                        clip("ability"), clip("shot"),     clip("blowup")};
        return engine.GetScene().CreateObject("Sound").AddComponent<SoundService>(store, log,
                                                                                  wiring);
    }
    // The start value 1 is neither of the levels the tests expect, 0 for on and -80 for off, so a
    // GetFloat that wrote nothing would be noticed.
    static float Volume(const Engine::AudioMixer& mixer) {
        float value = 1.0f;
        mixer.GetFloat(Engine::AudioMixer::VOLUME, value);
        return value;
    }
};

TEST_F(SoundServiceTest, AFreshInstallHasBothSwitchesOn) {
    Engine::KeyValueStore store{StoreFile()};
    SoundService& sound = Make(store);
    EXPECT_TRUE(sound.IsMusicEnabled());
    EXPECT_TRUE(sound.IsUIEnabled());
    EXPECT_FLOAT_EQ(shortSounds.Volume(), 0.16f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.16f);
    EXPECT_FLOAT_EQ(Volume(uiMixer), 0.0f);
    EXPECT_FLOAT_EQ(Volume(musicMixer), 0.0f);
    // Missing keys read as on, and reading them does not write the default back.
    EXPECT_FALSE(store.HasKey(SoundService::MUSIC_ENABLED));
}

TEST_F(SoundServiceTest, TurningMusicOffIsStoredAndReadAtTheNextStart) {
    {
        Engine::KeyValueStore store{StoreFile()};
        SoundService& sound = Make(store);
        sound.ChangeMusicValue(false);
        // Switching off acts in two places, the source's volume and its mixer, and leaves the UI
        // mixer alone.
        EXPECT_FLOAT_EQ(music.Volume(), 0.0f);
        EXPECT_FLOAT_EQ(Volume(musicMixer), -80.0f);
        EXPECT_FLOAT_EQ(Volume(uiMixer), 0.0f);
    }
    // The first store is gone by now, so the 0 read here came from the file.
    Engine::KeyValueStore reopened{StoreFile()};
    EXPECT_EQ(reopened.GetInt(SoundService::MUSIC_ENABLED), 0);
    SoundService& again = Make(reopened);
    EXPECT_FALSE(again.IsMusicEnabled());
    EXPECT_TRUE(again.IsUIEnabled());
}

TEST_F(SoundServiceTest, AnyStoredValueButOneReadsAsOffAndEqualChangesWriteNothing) {
    Engine::KeyValueStore store{StoreFile()};
    // Only a stored 1 means on; 2 is written before Make so that the service reads it at its
    // start.
    store.SetInt(SoundService::UI_SOUNDS_ENABLED, 2);
    SoundService& sound = Make(store);
    EXPECT_FALSE(sound.IsUIEnabled());
    EXPECT_FLOAT_EQ(Volume(uiMixer), -80.0f);

    // With the file removed, a write would show by bringing it back. The two calls that repeat the
    // current state must not do so; the real change after them must.
    std::filesystem::remove(StoreFile());
    sound.ChangeUIValue(false);    // already off: nothing is written
    sound.ChangeMusicValue(true);  // already on
    EXPECT_FALSE(std::filesystem::exists(StoreFile()));
    sound.ChangeUIValue(true);
    EXPECT_EQ(Engine::KeyValueStore{StoreFile()}.GetInt(SoundService::UI_SOUNDS_ENABLED), 1);
}

TEST_F(SoundServiceTest, EachPlayOperationPlaysItsClipOnceOnTheShortSoundSource) {
    Engine::KeyValueStore store{StoreFile()};
    SoundService& sound = Make(store);
    // Drops anything recorded while the service was built, so the list below holds only the calls
    // that follow.
    backend.ClearPlayed();
    sound.PlayOpenPlanetSound();
    sound.PlayCurrencySound();
    sound.PlayUpgradeSound();
    sound.PlayAbilitySound();
    sound.PlayShotSound();
    sound.PlayBlowUpSound();
    sound.ChangeUIValue(false);
    sound.PlayUpgradeSound();  // still played, silently
    std::vector<std::string> clips;
    for (const auto& played : backend.PlayedClips()) {
        clips.push_back(played.clip);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"open", "currency", "upgrade", "ability", "shot",
                                               "blowup", "upgrade"}));
    // The switch mutes and does not skip: the seventh clip reached the backend with a gain of 0.
    EXPECT_FLOAT_EQ(backend.PlayedClips().back().gain, 0.0f);
}

}  // namespace
