// TimeService: the normal tick, admission, pause and focus, the capped catch-up and its
// splitting at boost end times.
#include "core/TimeService.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/ManualClock.h"

namespace {

using Core::TimeService;

constexpr std::int64_t T0 = 1'767'000'000;  // a stored Unix second

struct FrameTime : Core::IFrameTime {
    float delta = 1.0f / 60.0f;
    float DeltaTime() const override { return delta; }
};

// Boost end times with the active rule of the boost service: active while time < end.
struct Boosts : Core::IBoostSchedule {
    std::array<std::int64_t, 3> ends{0, 0, 0};
    std::array<bool, 3> active{false, false, false};
    bool triggered = false;
    std::vector<std::int64_t> recomputedAt;

    std::span<const std::int64_t> BoostEndTimes() const override { return ends; }
    bool Triggered() const override { return triggered; }
    void SetTriggered(bool t) override { triggered = t; }
    void CalculateActiveBoosts(std::int64_t time) override {
        recomputedAt.push_back(time);
        for (std::size_t i = 0; i < ends.size(); ++i) {
            active[i] = time < ends[i];
        }
    }
};

struct Saves : Core::IClockSaves {
    std::vector<std::int64_t> savedWithTime;
    std::int64_t lastUpdated = 0;
    void SetLastUpdatedTime(std::int64_t t) override { lastUpdated = t; }
    void SaveCurrentData() override { savedWithTime.push_back(lastUpdated); }
};

// Records every pass it gets and the boosts that were active during it.
struct Entity : Core::IUpdatableEntity {
    explicit Entity(const Boosts* b = nullptr) : boosts(b) {}
    struct Pass {
        float seconds;
        std::array<bool, 3> active;
    };
    void UpdateInSecond(float seconds) override {
        passes.push_back({seconds, boosts ? boosts->active : std::array<bool, 3>{}});
    }
    double Total() const {
        double total = 0;
        for (const Pass& p : passes) {
            total += p.seconds;
        }
        return total;
    }
    const Boosts* boosts;
    std::vector<Pass> passes;
};

class TimeServiceTest : public testing::Test {
protected:
    Core::ManualClock wall{T0};
    Core::TimeUtility timeUtility{wall};
    FrameTime frame;
    Core::UpdateService updates;
    Saves saves;
    Boosts boosts;
    TimeService clock{timeUtility, frame};

    void SetUp() override {
        clock.Init(updates, 60, saves);
        clock.Register(boosts);
    }
    // The start sequence: stored time (0 for a new game), entities, start.
    void Start(std::int64_t stored, std::initializer_list<Entity*> entities) {
        clock.SetPreviousTime(stored);
        for (Entity* e : entities) {
            clock.AddUpdatable(e);
        }
        clock.StartService();
    }
};

TEST_F(TimeServiceTest, IsPausedUntilStartedAndRegistersWithTheDispatcher) {
    Entity planet;
    clock.SetPreviousTime(0);
    clock.AddUpdatable(&planet);
    EXPECT_EQ(updates.UpdatableCount(), 1u);
    updates.Update();
    EXPECT_TRUE(planet.passes.empty());
    clock.StartService();
    updates.Update();  // admitted in this pass, advanced from the next
    updates.Update();
    ASSERT_EQ(planet.passes.size(), 1u);
    EXPECT_FLOAT_EQ(planet.passes[0].seconds, frame.delta);
    EXPECT_EQ(clock.CurrentTime(), T0);
    EXPECT_EQ(clock.MaxInactiveSeconds(), 3600);
}

TEST_F(TimeServiceTest, NormalTickRecomputesBoostsOnlyWhenTheSecondMovesOrABoostWasBought) {
    Entity planet;
    Start(0, {&planet});
    updates.Update();
    boosts.recomputedAt.clear();

    wall.Advance(0.4);  // same second
    updates.Update();
    EXPECT_TRUE(boosts.recomputedAt.empty());

    boosts.triggered = true;  // a purchase within the same second
    updates.Update();
    EXPECT_EQ(boosts.recomputedAt, (std::vector<std::int64_t>{T0}));
    EXPECT_FALSE(boosts.triggered);

    wall.Advance(0.7);  // the wall clock reaches the next second
    updates.Update();
    EXPECT_EQ(boosts.recomputedAt, (std::vector<std::int64_t>{T0, T0 + 1}));
    EXPECT_EQ(clock.CurrentTime(), T0 + 1);
    EXPECT_EQ(planet.passes.size(), 3u);
}

TEST_F(TimeServiceTest, AnEntityHandedInSeveralTimesIsAdvancedOncePerPass) {
    Entity planet;
    Start(0, {&planet, &planet});
    clock.AddUpdatable(&planet);
    updates.Update();
    clock.AddUpdatable(&planet);
    updates.Update();
    updates.Update();
    EXPECT_EQ(clock.Entities().size(), 1u);
    EXPECT_EQ(planet.passes.size(), 2u);
}

TEST_F(TimeServiceTest, CatchUpIsCappedByMaxInactiveMinutes) {
    struct Case {
        std::int64_t absent;
        float caughtUp;
    };
    const Case cases[] = {{5 * 3600, 3600.0f},
                          {30, 30.0f},
                          {3600, 3600.0f},
                          {0, 0.0f},
                          {3'000'000'000, 3600.0f}};  // past an int
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "absent " << c.absent << " s");
        Core::ManualClock localWall{T0 + c.absent};
        Core::TimeUtility localTime{localWall};
        Core::UpdateService localUpdates;
        TimeService localClock{localTime, frame};
        localClock.Init(localUpdates, 60, saves);
        Entity planet;
        localClock.SetPreviousTime(T0);
        localClock.AddUpdatable(&planet);
        localClock.StartService();

        localUpdates.Update();
        ASSERT_EQ(planet.passes.size(), 1u);  // no boosts: one pass for the whole span
        EXPECT_FLOAT_EQ(planet.passes[0].seconds, c.caughtUp);
        EXPECT_FALSE(localClock.IsCatchUpPending());
        // The clock stands at the present second, not at the stored time plus the span.
        EXPECT_EQ(localClock.CurrentTime(), T0 + c.absent);
        localUpdates.Update();
        EXPECT_EQ(localClock.CurrentTime(), T0 + c.absent);
        EXPECT_FLOAT_EQ(planet.passes.back().seconds, frame.delta);
    }
}

TEST_F(TimeServiceTest, ABoostThatEndedDuringTheAbsenceCountsOnlyBeforeItsEnd) {
    Entity planet{&boosts};
    boosts.ends = {T0 + 100, T0, T0 + 400};  // mining ends inside; planet at the stored time
    wall.SetUnixSeconds(T0 + 400);           // craft ends exactly now: no split
    Start(T0, {&planet});
    updates.Update();

    ASSERT_EQ(planet.passes.size(), 2u);
    EXPECT_FLOAT_EQ(planet.passes[0].seconds, 100.0f);
    EXPECT_EQ(planet.passes[0].active, (std::array<bool, 3>{true, false, true}));
    EXPECT_FLOAT_EQ(planet.passes[1].seconds, 300.0f);
    EXPECT_EQ(planet.passes[1].active, (std::array<bool, 3>{false, false, true}));
    // Then for the present second, where the clock now stands.
    EXPECT_EQ(boosts.recomputedAt, (std::vector<std::int64_t>{T0 + 99, T0 + 399, T0 + 400}));
    EXPECT_EQ(clock.CurrentTime(), T0 + 400);

    updates.Update();  // the same second: nothing to recompute
    EXPECT_EQ(boosts.recomputedAt.size(), 3u);
    EXPECT_EQ(planet.passes.back().active, (std::array<bool, 3>{false, false, false}));
}

// Whatever the stored time, the present, the cap and the end times: the passes add up to
// exactly the capped span, none is negative, and in each piece the boosts that count are the
// ones active over every second of it.
TEST_F(TimeServiceTest, CatchUpPiecesCoverTheSpanExactlyWithTheBoostsOfEachPiece) {
    std::mt19937_64 random(12345);
    for (int round = 0; round < 400; ++round) {
        const std::int64_t absent = std::uniform_int_distribution<std::int64_t>(0, 9000)(random);
        const int capMinutes = std::uniform_int_distribution<int>(1, 120)(random);
        Core::ManualClock localWall{T0 + absent};
        Core::TimeUtility localTime{localWall};
        Core::UpdateService localUpdates;
        Boosts localBoosts;
        for (std::int64_t& end : localBoosts.ends) {
            end = T0 + std::uniform_int_distribution<std::int64_t>(-50, absent + 50)(random);
        }
        if (round % 5 == 0) {
            localBoosts.ends[1] = localBoosts.ends[0];  // equal end times
        }
        TimeService localClock{localTime, frame};
        localClock.Init(localUpdates, capMinutes, saves);
        localClock.Register(localBoosts);
        Entity planet{&localBoosts};
        localClock.SetPreviousTime(T0);
        localClock.AddUpdatable(&planet);
        localClock.StartService();
        localUpdates.Update();

        SCOPED_TRACE(testing::Message()
                     << "round " << round << " absent " << absent << " cap " << capMinutes);
        const std::int64_t span = std::min<std::int64_t>(absent, capMinutes * 60);
        EXPECT_DOUBLE_EQ(planet.Total(), static_cast<double>(span));
        std::int64_t start = T0;
        for (const Entity::Pass& pass : planet.passes) {
            ASSERT_GE(pass.seconds, 0.0f);
            const auto length = static_cast<std::int64_t>(pass.seconds);
            if (length > 0) {
                for (std::size_t i = 0; i < 3; ++i) {
                    const std::int64_t end = localBoosts.ends[i];
                    EXPECT_EQ(pass.active[i], start < end) << "boost " << i << " first second";
                    EXPECT_EQ(pass.active[i], start + length - 1 < end) << "boost " << i;
                }
            }
            start += length;
        }
    }
}

TEST_F(TimeServiceTest, FocusLossThenPauseSavesTwiceAndArmsOneCatchUp) {
    Entity planet;
    Start(0, {&planet});
    updates.Update();

    wall.Advance(5);
    clock.OnApplicationFocus(false);
    wall.Advance(2);
    clock.OnApplicationPause(true);
    EXPECT_EQ(saves.savedWithTime, (std::vector<std::int64_t>{T0 + 5, T0 + 7}));
    EXPECT_EQ(clock.CurrentTime(), T0 + 7);

    updates.Update();  // paused: nothing moves
    EXPECT_TRUE(planet.passes.empty());

    wall.Advance(100);
    clock.OnApplicationPause(false);
    clock.OnApplicationFocus(true);  // already running: nothing more
    EXPECT_EQ(saves.savedWithTime.size(), 2u);
    updates.Update();
    ASSERT_EQ(planet.passes.size(), 1u);
    EXPECT_FLOAT_EQ(planet.passes[0].seconds, 100.0f);
    updates.Update();
    EXPECT_FLOAT_EQ(planet.passes[1].seconds, frame.delta);
}

TEST_F(TimeServiceTest, ACatchUpWithNoEntitiesYetStaysPendingWhileNormalTicksRun) {
    Start(T0, {});
    wall.Advance(50);
    updates.Update();
    EXPECT_TRUE(clock.IsCatchUpPending());
    Entity planet;
    clock.AddUpdatable(&planet);
    updates.Update();  // admitted first, then caught up
    ASSERT_EQ(planet.passes.size(), 1u);
    EXPECT_FALSE(clock.IsCatchUpPending());
}

TEST_F(TimeServiceTest, AWallClockTurnedBackTakesNoProgressAndMovesTheClockToNow) {
    Entity planet{&boosts};
    boosts.ends = {T0 - 100, 0, 0};
    wall.SetUnixSeconds(T0 - 500);
    Start(T0, {&planet});
    updates.Update();
    EXPECT_TRUE(planet.passes.empty());
    EXPECT_FALSE(clock.IsCatchUpPending());
    EXPECT_EQ(clock.CurrentTime(), T0 - 500);
    EXPECT_EQ(boosts.recomputedAt, (std::vector<std::int64_t>{T0 - 500}));
    EXPECT_TRUE(boosts.active[0]);  // the boost bought before the clock went back still runs

    clock.OnApplicationPause(true);
    EXPECT_EQ(saves.lastUpdated, T0 - 500);  // no future time is stored
}

TEST_F(TimeServiceTest, DisposeUnregistersFromTheDispatcher) {
    clock.Dispose();
    EXPECT_EQ(updates.UpdatableCount(), 0u);
}

}  // namespace
