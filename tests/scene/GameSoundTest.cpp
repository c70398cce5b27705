// The game's sound as a player meets it, heard through the headless runner's recording device:
// the music starts with the game and waits in the background, a planet's purchase plays its
// sound once on the frame it opens, a shot asteroid plays the shot and then the blow-up once
// each, and the state dump reports switches, volumes and plays.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/GameObject.h"
#include "scene/GameFixture.h"
#include "scene/SoundLibrary.h"
#include "services/SoundService.h"
#include "views/MainShipView.h"
#include "views/PlanetView.h"

namespace {

using Runner::DumpJson;
using Scene::SoundLibrary;

constexpr float STEP = 1.0f / 60.0f;

class GameSound : public GameFixture {
protected:
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& play : runner->Audio().PlayedClips()) {
            names.push_back(play.clip);
        }
        return names;
    }
    long PlaysOf(const char* clip) const {
        const auto names = Played();
        return std::count(names.begin(), names.end(), clip);
    }
    bool PlanetOpen(int id) { return Save().Planets.at(id)->IsOpen(); }
    bool Shown(const char* path) {
        return runner->Game().Engine().GetScene().Find(path)->ActiveSelf();
    }
    // Runs frames until `path` is shown (or hidden); false when `seconds` pass first.
    bool WaitUntil(const char* path, bool shown, double seconds) {
        for (int frame = 0; frame * runner->StepSeconds() < seconds; ++frame) {
            if (Shown(path) == shown) {
                return true;
            }
            runner->Frames(1);
        }
        return false;
    }
};

}  // namespace

TEST_F(GameSound, AFreshInstallStartsTheMusicAtBothSourcesVolumeAndDumpsTheSoundBlock) {
    const auto& plays = runner->Audio().PlayedClips();
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.front().clip, SoundLibrary::MUSIC);
    EXPECT_TRUE(plays.front().loop);
    EXPECT_FLOAT_EQ(plays.front().gain, Services::SoundService::SOURCE_VOLUME);

    const DumpJson sound = runner->DumpState()["sound"];
    EXPECT_EQ(sound["music"], true);
    EXPECT_EQ(sound["uiSounds"], true);
    EXPECT_FLOAT_EQ(sound["sources"]["music"].get<float>(), 0.16f);
    EXPECT_FLOAT_EQ(sound["sources"]["ui"].get<float>(), 0.16f);
    EXPECT_FLOAT_EQ(sound["mixers"]["Music"].get<float>(), 0.0f);
    EXPECT_FLOAT_EQ(sound["mixers"]["UI"].get<float>(), 0.0f);
    EXPECT_EQ(sound["played"], DumpJson::array({SoundLibrary::MUSIC}));
    // Each dump lists only what played since the one before.
    EXPECT_EQ(runner->DumpState()["sound"]["played"], DumpJson::array());
}

TEST_F(GameSound, TheMusicWaitsInTheBackgroundAndGoesOnWithoutRestarting) {
    runner->Wait(1.0);
    runner->Pause();
    EXPECT_TRUE(runner->Audio().Paused());
    runner->Resume();
    EXPECT_FALSE(runner->Audio().Paused());
    runner->Wait(1.0);
    EXPECT_EQ(PlaysOf(SoundLibrary::MUSIC), 1);
    EXPECT_EQ(runner->Audio().LiveVoices(), 1);  // still the same looping voice
}

TEST_F(GameSound, APlanetsPurchasePlaysItsSoundOnceOnTheFrameItOpens) {
    runner->Wait(Views::MainShipView::ARRIVAL_SECONDS + 2.0f + 2 * STEP);  // tutorial step 1
    ASSERT_TRUE(runner->Tap("World/Planets/Planet 0"));
    int frames = 0;
    while (!PlanetOpen(0) && frames < 600) {
        EXPECT_EQ(PlaysOf(SoundLibrary::PLANET_OPEN), 0) << "frame " << frames;
        runner->Frames(1);
        ++frames;
    }
    ASSERT_TRUE(PlanetOpen(0));
    EXPECT_GE(frames * STEP, Views::PlanetView::OPEN_EFFECT_SECONDS - 2 * STEP);
    EXPECT_EQ(PlaysOf(SoundLibrary::PLANET_OPEN), 1);
    runner->Wait(3.0);
    EXPECT_EQ(PlaysOf(SoundLibrary::PLANET_OPEN), 1);
    EXPECT_EQ(Played().back(), SoundLibrary::PLANET_OPEN);
}

TEST_F(GameSound, AShotAsteroidPlaysTheShotOnTheTapAndTheBlowUpOnceWhenItExplodes) {
    constexpr int SKY_ABILITY = 3;  // comets and asteroids
    constexpr const char* ASTEROID = "World/Asteroid";
    constexpr double FIRST_ASTEROID = 90.0 + 1.0;  // the fixture's cooldown, and a second
    Services().Abilities().AddAbility(SKY_ABILITY);
    ASSERT_TRUE(WaitUntil(ASTEROID, true, FIRST_ASTEROID));
    ASSERT_TRUE(runner->Tap(ASTEROID));
    EXPECT_EQ(PlaysOf(SoundLibrary::SHOT), 1);
    EXPECT_EQ(PlaysOf(SoundLibrary::BLOW_UP), 0);
    ASSERT_TRUE(runner->Tap(ASTEROID)) << "a second tap, during the shot";
    ASSERT_TRUE(WaitUntil(ASTEROID, false, 5.0));
    EXPECT_EQ(PlaysOf(SoundLibrary::SHOT), 1);
    EXPECT_EQ(PlaysOf(SoundLibrary::BLOW_UP), 1);
    EXPECT_EQ(Played().back(), SoundLibrary::BLOW_UP);
}
