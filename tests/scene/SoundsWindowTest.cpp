// The settings window as a player (and, with --debug, a developer) uses it: the gear opens it
// with the switches in their stored state and writes nothing; a switch stores its value, mutes
// its source and mixer, and holds over a restart; with sounds off the game's sounds still
// play, silently; the credit buttons stock the wallet and play the upgrade sound once.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/ui/Toggle.h"
#include "scene/GameFixture.h"
#include "scene/SoundLibrary.h"
#include "scene/SoundRig.h"
#include "services/SoundService.h"
#include "settings/StaticNames.h"
#include "ui/SoundsWindowView.h"
#include "views/MainShipView.h"

namespace {

using Services::SoundService;
using Views::SoundsWindowView;

// The tests click the window's controls by scene path and follow each click to its effects: the
// preferences file, the volumes of the sources and mixers, the recorded plays and the wallet. The
// file is read through a store opened for the check, so a passing test shows what is on disk and
// not just what the running game remembers. Relaunching on the same folder then shows whether the
// game takes its settings from that file.
const std::string GEAR = "UI/Settings/Gear";
const std::string WINDOW = "UI/Windows/Sounds";
const std::string CONTENT = WINDOW + "/Body/Content/";
const std::string MUSIC_SWITCH = CONTENT + "Music/Switch";
const std::string SOUNDS_SWITCH = CONTENT + "Sounds/Switch";

class SoundsWindow : public GameFixture {
protected:
    std::filesystem::path Preferences() const {
        return folder.Path() / Engine::KeyValueStore::FILE_NAME;
    }
    // A missing file gives an empty string, as iterators over a stream that failed to open are at
    // their end.
    std::string PreferencesText() const {
        std::ifstream file(Preferences());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    bool SwitchOn(const std::string& path) {
        return Find(path)->GetComponent<Engine::UI::Toggle>()->IsOn();
    }
    void OpenWindow() {
        runner->Wait(0.5);
        Click(GEAR);
        ASSERT_TRUE(Shown(WINDOW));
    }
    // Counts over everything recorded so far, so a test takes the number before and after a click
    // and compares the two.
    long PlaysOf(const char* clip) const {
        const auto& plays = runner->Audio().PlayedClips();
        return std::count_if(plays.begin(), plays.end(),
                             [clip](const auto& play) { return play.clip == clip; });
    }
    float Holding(const std::string& id) { return Services().Pocket().GetResource(id); }
    const Scene::SoundRig& Rig() { return runner->Game().Sound(); }
    static float Volume(const Engine::AudioMixer& mixer) {
        float value = 1.0f;
        mixer.GetFloat(Engine::AudioMixer::VOLUME, value);
        return value;
    }
};

}  // namespace

TEST_F(SoundsWindow, TheGearOpensItWithTheStoredSwitchesAndWritesNothing) {
    OpenWindow();
    EXPECT_TRUE(SwitchOn(MUSIC_SWITCH));
    EXPECT_TRUE(SwitchOn(SOUNDS_SWITCH));
    EXPECT_FALSE(std::filesystem::exists(Preferences()));  // a fresh install stores nothing

    // A stored 2 reads as off; opening the window shows that and leaves the file as it was.
    runner.reset();
    {
        // The game has been closed, so it cannot write over this value, and the block ends the
        // store's life before the next launch reads the file.
        Engine::KeyValueStore store(Preferences());
        store.SetInt(SoundService::MUSIC_ENABLED, 2);
    }
    const std::string before = PreferencesText();
    Launch();
    OpenWindow();
    EXPECT_FALSE(SwitchOn(MUSIC_SWITCH));
    // The file has no entry for this switch, and a missing entry reads as on.
    EXPECT_TRUE(SwitchOn(SOUNDS_SWITCH));
    // Compared as text: had opening the window written the switches back, the 2 would have been
    // replaced by what they show.
    EXPECT_EQ(PreferencesText(), before);
    EXPECT_FLOAT_EQ(Rig().MusicSource().Volume(), 0.0f);
}

TEST_F(SoundsWindow, MusicOffIsStoredMutesTheMusicAndHoldsOverARestart) {
    OpenWindow();
    Click(MUSIC_SWITCH);
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Engine::KeyValueStore(Preferences()).GetInt(SoundService::MUSIC_ENABLED, -1), 0);
    // A click stores its own switch and leaves the other without an entry.
    EXPECT_FALSE(Engine::KeyValueStore(Preferences()).HasKey(SoundService::UI_SOUNDS_ENABLED));
    EXPECT_FLOAT_EQ(Rig().MusicSource().Volume(), 0.0f);
    EXPECT_FLOAT_EQ(Volume(Rig().MusicMixer()), SoundService::OFF_DECIBELS);
    EXPECT_FLOAT_EQ(Rig().UiSource().Volume(), SoundService::SOURCE_VOLUME);
    EXPECT_FLOAT_EQ(Volume(Rig().UiMixer()), SoundService::ON_DECIBELS);

    runner->Restart();
    // Checked before the window is opened, so it is the launch itself that applies the stored
    // value to the source and mixer.
    EXPECT_FALSE(Services().Sound().IsMusicEnabled());
    EXPECT_FLOAT_EQ(Rig().MusicSource().Volume(), 0.0f);
    EXPECT_FLOAT_EQ(Volume(Rig().MusicMixer()), SoundService::OFF_DECIBELS);
    OpenWindow();
    EXPECT_FALSE(SwitchOn(MUSIC_SWITCH));
    Click(MUSIC_SWITCH);  // and back on
    EXPECT_EQ(Engine::KeyValueStore(Preferences()).GetInt(SoundService::MUSIC_ENABLED, -1), 1);
    EXPECT_FLOAT_EQ(Rig().MusicSource().Volume(), SoundService::SOURCE_VOLUME);
}

TEST_F(SoundsWindow, WithSoundsOffTheGamesSoundsStillPlayButSilently) {
    OpenWindow();
    Click(SOUNDS_SWITCH);
    EXPECT_EQ(Engine::KeyValueStore(Preferences()).GetInt(SoundService::UI_SOUNDS_ENABLED, -1), 0);
    // The window is closed before the tap in the world below.
    Click(WINDOW + "/Body/Close");
    EXPECT_FALSE(Shown(WINDOW));
    runner->Wait(Views::MainShipView::ARRIVAL_SECONDS + 2.0f);  // tutorial step 1
    ASSERT_TRUE(runner->Tap("World/Planets/Planet 0"));
    runner->Wait(3.0);
    ASSERT_TRUE(Save().Planets.at(0)->IsOpen());
    // The play is still recorded with sounds off; what changes is its gain, which is 0.
    const auto& last = runner->Audio().PlayedClips().back();
    EXPECT_EQ(last.clip, Scene::SoundLibrary::PLANET_OPEN);
    EXPECT_FLOAT_EQ(last.gain, 0.0f);
    EXPECT_FLOAT_EQ(Volume(Rig().UiMixer()), SoundService::OFF_DECIBELS);
}

TEST_F(SoundsWindow, TheCreditButtonsStockTheWalletAndPlayTheUpgradeSoundOnce) {
    std::map<std::string, float> currency{{"Soft", 2000000.0f}, {"Hard", 200.0f}};
    std::map<std::string, float> resources;
    for (const std::string& id : SoundsWindowView::CreditedResources()) {
        resources[id] = 1000.0f;
    }
    // The map merges duplicates, so this asks for 17 distinct names and fails first if the
    // credited list changes.
    ASSERT_EQ(resources.size(), 17u);
    struct Case {
        const char* button;
        const std::map<std::string, float>& credits;
    };
    const Case cases[] = {{"Add Currency", currency}, {"Add Resources", resources}};
    OpenWindow();
    for (const Case& c : cases) {
        std::map<std::string, float> before;
        // Every id is noted, not just the credited ones, so a button that also changed something
        // else would be caught. The amounts are read again for each button because the first one
        // has already raised the currency.
        for (const std::string& id : Settings::StaticNames::AllIds()) {
            before[id] = Holding(id);
        }
        const long upgrades = PlaysOf(Scene::SoundLibrary::UPGRADE);
        Click(CONTENT + c.button);
        EXPECT_EQ(PlaysOf(Scene::SoundLibrary::UPGRADE), upgrades + 1) << c.button;
        for (const auto& [id, held] : before) {
            const auto credit = c.credits.find(id);
            // An id the button does not credit is expected to keep its amount: Soft grows by
            // 2000000 on the first button and by 0 on the second.
            const float expected = held + (credit != c.credits.end() ? credit->second : 0.0f);
            EXPECT_FLOAT_EQ(Holding(id), expected) << c.button << ": " << id;
        }
    }
}

TEST_F(SoundsWindow, TheCreditButtonsAreThereOnlyWithDebug) {
    Scene::GameOptions options = FixtureOptions(folder.Path());
    options.debug = false;
    LaunchWith(options);
    OpenWindow();
    // Shows that the window's content was built, so the missing buttons below are not due to a
    // window that failed to open.
    EXPECT_TRUE(Shown(MUSIC_SWITCH));
    // The lookup must find nothing at all: without debug the buttons are absent, not merely
    // hidden.
    EXPECT_EQ(Find(CONTENT + "Add Currency"), nullptr);
    EXPECT_EQ(Find(CONTENT + "Add Resources"), nullptr);
}
