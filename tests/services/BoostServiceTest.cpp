// Boosts on the real clock: the window a purchase buys, the soft boost's instant grant, the
// planet boost moving between planets, restarts, and the crafting boost counted during a
// catch-up only for the seconds it ran.
#include "services/BoostService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "entities/Bench.h"
#include "services/EconomyWorld.h"
#include "services/RecipeFixture.h"

namespace {

using EconomyTest::EconomyWorld;
using EconomyTest::T0;
using Settings::BoostType;

// Drives the boost service with a manual wall clock: a test sets a Unix second, runs one frame,
// and then reads the state that frame computed. A purchase writes an end second into the save's
// Boosts array, at the index of its type, and the next frame turns that into active or not. The
// fixture begins with a new game at T0, while Relaunch stores a record first and starts the
// services on it. The wall clock has to be set before the update, or the frame works with the old
// second.
class BoostServiceTest : public testing::Test {
protected:
    void SetUp() override { world.StartNewGame(); }

    // One frame at wall-clock second `unixSecond`.
    void FrameAt(std::int64_t unixSecond) {
        world.wallClock.SetUnixSeconds(unixSecond);
        world.updateService.Update();
    }

    EconomyWorld world;
    // Filled by the subscription below, so it is declared ahead of it; world comes before both
    // because the subscription needs its boosts.
    std::vector<BoostType> activated;
    Core::Subscription onActivated = world.boosts.OnBoostActivated.Subscribe(
        [this](BoostType type) { activated.push_back(type); });
};

TEST_F(BoostServiceTest, ABoostBoughtAtTIsActiveFromTheNextFrameThroughTPlusDurationMinusTwo) {
    struct Case {
        BoostType type;
        std::int64_t duration;
    };
    const Case cases[] = {{BoostType::MiningSpeedBoost, 3600},
                          {BoostType::PlanetBoost, 300},
                          {BoostType::CraftBoost, 300}};
    std::int64_t t = T0;
    for (const Case& c : cases) {
        SCOPED_TRACE(Settings::ToName(c.type));
        // The step is longer than the longest boost, 3600 s, so one case's boost has ended before
        // the next is bought.
        t += 10'000;
        FrameAt(t);
        world.boosts.ActivateBoost(c.type, 0);
        // The end second itself is inactive: mining speed bought at t stores t + 3599, runs at t +
        // 3598 and is over at t + 3599.
        EXPECT_EQ(world.Save().Boosts[static_cast<std::size_t>(c.type)], t + c.duration - 1);
        EXPECT_TRUE(world.boosts.Triggered());
        EXPECT_FALSE(world.boosts.IsActive(c.type)) << "not before the clock recomputes";
        EXPECT_FLOAT_EQ(world.boosts.GetBoostRatio(c.type),
                        static_cast<float>(c.duration - 1) / static_cast<float>(c.duration));

        FrameAt(t);  // the same second: the purchase alone makes the clock recompute
        EXPECT_FALSE(world.boosts.Triggered());
        EXPECT_TRUE(world.boosts.IsActive(c.type));
        FrameAt(t + c.duration - 2);
        EXPECT_TRUE(world.boosts.IsActive(c.type));
        FrameAt(t + c.duration - 1);
        EXPECT_FALSE(world.boosts.IsActive(c.type));
    }
    EXPECT_EQ(activated, (std::vector<BoostType>{BoostType::MiningSpeedBoost,
                                                 BoostType::PlanetBoost, BoostType::CraftBoost}));
}

TEST_F(BoostServiceTest, FactorsReadTheirValuesOnlyWhileActive) {
    EXPECT_EQ(world.boosts.MiningBoost(), 1.0f);
    EXPECT_EQ(world.boosts.CraftBoost(), 1.0f);
    EXPECT_EQ(world.boosts.PlanetBoostId(), 0);
    EXPECT_EQ(world.boosts.GetPlanetBoost(0), 1.0f) << "planet 0 is named, but nothing runs";

    for (BoostType type : {BoostType::MiningSpeedBoost, BoostType::CraftBoost}) {
        world.boosts.ActivateBoost(type, 0);
    }
    FrameAt(T0);
    EXPECT_EQ(world.boosts.MiningBoost(), 1.2f);
    EXPECT_EQ(world.boosts.CraftBoost(), 10.0f);
    EXPECT_EQ(world.boosts.ActiveBoosts(),
              (std::vector<BoostType>{BoostType::MiningSpeedBoost, BoostType::CraftBoost}));
}

// An end time of 0 is a boost never bought, even for a wall clock before 1970; a boost bought
// at such a clock still runs its time.
TEST_F(BoostServiceTest, ABoostNeverBoughtIsInactiveAtEveryClockTime) {
    // The times are passed in, so no frame is needed. At -1,000,000 a bare comparison with the end
    // time 0 would find the boost still running, which is why 0 has to count as never bought.
    for (const std::int64_t time :
         {std::int64_t{-1'000'000}, std::int64_t{-1}, std::int64_t{0}, std::int64_t{1}, T0}) {
        SCOPED_TRACE(time);
        for (BoostType type :
             {BoostType::MiningSpeedBoost, BoostType::PlanetBoost, BoostType::CraftBoost}) {
            EXPECT_FALSE(world.boosts.IsActive(type, time)) << Settings::ToName(type);
        }
        world.boosts.CalculateActiveBoosts(time);
        EXPECT_TRUE(world.boosts.ActiveBoosts().empty());
    }
    // End second -996401 is negative but not 0, so it is a real end time with 3599 s left at
    // -1,000,000.
    world.Save().Boosts[0] = -1'000'000 + 3599;
    EXPECT_TRUE(world.boosts.IsActive(BoostType::MiningSpeedBoost, -1'000'000));
}

TEST_F(BoostServiceTest, TheSoftBoostGrantsFiftyThousandAtOnceAndIsNeverTimed) {
    world.boosts.ActivateBoost(BoostType::SoftBoost, 0);

    EXPECT_EQ(world.wallet.GetResource("Soft"), 50100.0f);
    EXPECT_TRUE(activated.empty());
    EXPECT_FALSE(world.boosts.Triggered());
    // The save has three end times and the soft boost takes none of them.
    EXPECT_EQ(world.Save().Boosts, (std::array<std::int64_t, 3>{0, 0, 0}));
    FrameAt(T0 + 1);
    EXPECT_FALSE(world.boosts.IsActive(BoostType::SoftBoost));
}

TEST_F(BoostServiceTest, BuyingThePlanetBoostAgainMovesItAndRestartsItsTime) {
    world.boosts.ActivateBoost(BoostType::PlanetBoost, 0);
    FrameAt(T0 + 100);
    EXPECT_EQ(world.boosts.GetPlanetBoost(0), 10.0f);

    world.boosts.ActivateBoost(BoostType::PlanetBoost, 2);
    FrameAt(T0 + 100);

    EXPECT_EQ(world.boosts.GetPlanetBoost(0), 1.0f);
    EXPECT_EQ(world.boosts.GetPlanetBoost(2), 10.0f);
    // An extension would have added 300 s to the old end, T0 + 299, and given T0 + 599.
    EXPECT_EQ(world.Save().Boosts[1], T0 + 100 + 299);  // restarted, not extended
    EXPECT_EQ(world.boosts.PlanetBoostId(), 2);
}

// A later launch: the record stored at `lastUpdated` with the given boost end times.
struct Relaunch {
    Relaunch(std::int64_t lastUpdated, std::array<std::int64_t, 3> ends) {
        auto record = Entities::GlobalSave::CreateNewGame();
        record->LastUpdatedTime = lastUpdated;
        record->Boosts = ends;
        record->PlayerPocket.AddResource("Metals", 300.0f);
        record->PlayerPocket.AddResource("Coal", 200.0f);
        auto bench = std::make_unique<Entities::Bench>(0, 0);
        bench->SetRecipe(0, true);
        record->Workshops.push_back(std::move(bench));
        world.storage.Store(*record);
    }

    // The order matters: the previous time comes from the stored record, the benches get their
    // services before the first update can reach them, and the wall clock jumps to now only once
    // the clock service is started. The single update then handles the whole gap since
    // LastUpdatedTime.
    void Start(std::int64_t now) {
        bool isFirstLaunch = true;
        world.saves.LoadPlayerData(isFirstLaunch);
        world.clock.Init(world.updateService, 60, world.saves);
        world.clock.SetPreviousTime(world.Save().LastUpdatedTime);
        for (const auto& bench : world.Save().Workshops) {
            bench->SetSettings(world.wallet, world.recipes, world.abilities, world.boosts);
            world.clock.AddUpdatable(bench.get());
        }
        world.wallet.Init();
        world.clock.StartService();
        world.wallClock.SetUnixSeconds(now);
        world.updateService.Update();
    }

    EconomyWorld world{EconomyTest::RecipeAssets()};
};

TEST(BoostRelaunch, ABoostStillRunningIsActiveFromTheFirstFrameAndAnExpiredOneIsNot) {
    // The crafting boost had run out 10 s before the record was stored; the 0 in the middle is a
    // planet boost never bought.
    Relaunch running(T0 - 10, {T0 + 100, 0, T0 - 20});
    running.Start(T0);
    EXPECT_TRUE(running.world.boosts.IsActive(BoostType::MiningSpeedBoost));
    EXPECT_FALSE(running.world.boosts.IsActive(BoostType::CraftBoost));
}

TEST(BoostRelaunch, ACatchUpCountsTheCraftingBoostOnlyForTheSecondsItRan) {
    // Boosted through T0 + 10: 11 s of half-second cycles (21 done, half a second over),
    // then 50 s of five-second cycles (10 more).
    Relaunch relaunch(T0, {0, 0, T0 + 11});
    relaunch.Start(T0 + 61);
    // 21 + 10 crafts. Without the boost 61 s would give 12, and with it throughout about 120.
    EXPECT_EQ(relaunch.world.wallet.GetResource("Ingots"), 31.0f);
    // The half second left from the boosted part is carried over: 0.5 + 50 s makes ten five-second
    // crafts and 0.5 s again.
    EXPECT_EQ(relaunch.world.Save().Workshops[0]->SecondsPassed(), 0.5f);
}

}  // namespace
