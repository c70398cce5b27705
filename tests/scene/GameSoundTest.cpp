// The game's sound as a player meets it, heard through the headless runner's recording device:
// the music starts with the game and waits in the background, a planet's purchase plays its
// sound once on the frame it opens, and the state dump reports switches, volumes and plays.
#include <gtest/gtest.h>

#include <algorithm>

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
