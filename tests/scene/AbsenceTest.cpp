// Whole-game scenarios of time away: an absence paid once however the player relaunches, a
// wall clock before 1970 that buys no boost, and holdings that keep growing through a year of
// hourly sessions far past the range a single-precision amount counts in.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "entities/Planet.h"
#include "scene/GameFixture.h"
#include "services/MemorySaveStorage.h"

namespace {

class Absence : public GameFixture {
protected:
    std::int64_t WallSecond() {
        return static_cast<std::int64_t>(
            std::floor(static_cast<double>(runner->Clock().NowMicroseconds()) / 1e6));
    }
    // A fresh start on the same folder: no save was ever written there.
    void ForgetTheSave() {
        runner.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            std::filesystem::remove_all(entry.path());
        }
    }
};

TEST_F(Absence, RepeatedOneFrameRelaunchesCreditAnAbsenceOnce) {
    struct Case {
        double away;
        std::int32_t credited;
    };
    const Case cases[] = {{1000.0, 1000}, {5 * 3600.0, 3600}};  // the fixture's cap is an hour
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "away " << c.away << " s");
        runner->Frames(10);
        runner->Quit();
        runner->Clock().Advance(c.away);
        for (int relaunch = 0; relaunch < 3; ++relaunch) {
            SCOPED_TRACE(testing::Message() << "relaunch " << relaunch);
            runner->Restart();
            runner->Frames(1);  // the catch-up, then the player quits at once
            if (relaunch == 0) {
                EXPECT_EQ(Services().Clock().LastCatchUpSeconds(), c.credited);
            } else {
                EXPECT_LE(Services().Clock().LastCatchUpSeconds(), 1) << "paid again";
            }
            EXPECT_EQ(Services().Clock().CurrentTime(), WallSecond());
            runner->Quit();
            EXPECT_EQ(Save().LastUpdatedTime, WallSecond());
        }
        runner->Restart();
    }
}

TEST_F(Absence, AWallClockBefore1970TurnsOnNoBoost) {
    struct Case {
        const char* name;
        bool keepSave;  // relaunch a played game, or start afresh (no save was ever written)
    };
    const Case cases[] = {{"relaunch", true}, {"first launch", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runner->Frames(10);
        runner->Quit();
        if (!c.keepSave) {
            ForgetTheSave();
            Launch();  // nothing is written before the first save
        }
        runner->ClockSet(-1'000'000);
        if (c.keepSave) {
            runner->Restart();
        } else {
            runner->Crash();
        }
        runner->Frames(120);
        EXPECT_EQ(Save().Boosts, (std::array<std::int64_t, 3>{0, 0, 0}));
        EXPECT_TRUE(Services().Boosts().ActiveBoosts().empty());
        EXPECT_EQ(Services().Boosts().MiningBoost(), 1.0f);
        EXPECT_EQ(Services().Boosts().GetPlanetBoost(0), 1.0f);

        // A boost bought at such a clock still runs for its time.
        Services().Boosts().ActivateBoost(Settings::BoostType::MiningSpeedBoost, 0);
        runner->Frames(1);
        EXPECT_EQ(Services().Boosts().MiningBoost(), Services::BoostService::MiningBoostValue);
        runner->Quit();
        runner->ClockSet(Runner::HeadlessRunner::DEFAULT_CLOCK);
        runner->Restart();
    }
}

// A late game: planet 0 at its start levels, its ship keeping up, delivers everything it
// mines to holdings past 2^24; planet 1 mines far faster than its ship carries, so its own
// stock grows past 2^16 and on. Every hour the player comes back and plays a frame; once a
// month the game is closed and relaunched (the save keeps the nearest float). Each session
// every holding grows by exactly what the wallet announced, and planet 1's stock takes the
// frame's mining.
TEST_F(Absence, AYearOfHourlySessionsKeepsEveryHoldingGrowing) {
    Services::MemorySaveStorage memory;
    Launch([&memory](const Scene::GameOptions&, Core::Log&) {
        struct Kept : Services::ISaveStorage {
            explicit Kept(Services::MemorySaveStorage& m) : stored(m) {}
            LoadResult Load() override { return stored.Load(); }
            bool Store(const Entities::GlobalSave& save) override { return stored.Store(save); }
            Services::MemorySaveStorage& stored;
        };
        return std::make_unique<Kept>(memory);
    });
    constexpr float LATE_HOLDING = 23.6e6f;
    constexpr int PLAY_FRAMES = 2;  // the catch-up and a frame of play
    const std::string delivered[] = {"Wood", "Coal"};
    Save().Planets.at(0)->OpenPlanet();
    Entities::Planet& fast = *Save().Planets.at(1);
    fast.OpenPlanet();
    fast.SetLevel(Settings::PlanetParameterType::MiningRate, 150);
    for (const std::string& id : delivered) {
        Services().Pocket().AddResource(id, LATE_HOLDING);
    }
    auto stock = [this] {
        double total = 0.0;
        for (const auto& [id, amount] : Save().Planets.at(1)->PlanetPocket().Items()) {
            total += amount;
        }
        return total;
    };

    std::map<std::string, double> credited;
    auto listen = [&] {
        return Services().Pocket().OnResourceAdded.Subscribe(
            [&credited](const std::string& id, float amount) { credited[id] += amount; });
    };
    Core::Subscription subscription = listen();
    constexpr int RELAUNCH_HOURS = 30 * 24;  // a launch costs many sessions' worth of frames
    const double away = 3600.0 - PLAY_FRAMES * runner->StepSeconds();
    for (int hour = 0; hour < 365 * 24; ++hour) {
        SCOPED_TRACE(testing::Message() << "hour " << hour);
        if (hour % RELAUNCH_HOURS == RELAUNCH_HOURS - 1) {
            runner->Quit();
            runner->Clock().Advance(away);
            runner->Restart();
            subscription = listen();
        } else {
            runner->Pause();
            runner->Clock().Advance(away);
            runner->Resume();
        }
        std::map<std::string, double> before;
        for (const std::string& id : delivered) {
            before[id] = Services().Pocket().GetResource(id);
        }
        credited.clear();
        runner->Frames(1);  // the catch-up
        const double stockAfterCatchUp = stock();
        runner->Frames(PLAY_FRAMES - 1);
        for (const std::string& id : delivered) {
            const double grown = Services().Pocket().GetResource(id) - before[id];
            ASSERT_GT(grown, 0.0) << id;
            ASSERT_NEAR(grown, credited[id], 1e-3) << id;
        }
        ASSERT_GT(stock(), stockAfterCatchUp);
    }
}

}  // namespace
