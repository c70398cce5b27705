// Whole-game scenarios of the start sequence, the quit save, the autosave, catch-ups after a
// relaunch or a crash, research placing planets and benches, and saves that name content the
// configuration no longer has.
#include <gtest/gtest.h>

#include "core/LoaderService.h"
#include "core/StartGameService.h"
#include "scene/GameFixture.h"
#include "services/MemorySaveStorage.h"

namespace {

class StartSequence : public GameFixture {};

TEST_F(StartSequence, AFirstLaunchHasClosedStartPlanetsTheFirstTaskAndNoCatchUp) {
    EXPECT_TRUE(Services().Start().IsFirstLaunch());
    ASSERT_EQ(Save().Planets.size(), 2u);  // the fixture's planets 0 and 1 are available on start
    for (const auto& [id, planet] : Save().Planets) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(planet->IsOpen());
        EXPECT_EQ(planet->MineSpeedLevel(), 1);
        EXPECT_EQ(planet->ShipSpeedLevel(), 1);
        EXPECT_EQ(planet->CapacityLevel(), 1);
    }
    EXPECT_FALSE(Services().Clock().IsCatchUpPending());
    ASSERT_EQ(Services().Tasks().CurrentTasks().size(), 1u);
    EXPECT_EQ(Services().Tasks().CurrentTasks()[0]->Settings().BranchId, 0);
    EXPECT_EQ(Services().Tasks().CurrentTasks()[0]->Settings().Id, 0);
    EXPECT_FLOAT_EQ(Soft(), 100.0f);
    EXPECT_EQ(Save().LastUpdatedTime, 0);
}

TEST_F(StartSequence, TheServicesAreBuiltInDependencyOrder) {
    // Each service subscribes in its constructor, so this order is the order in which
    // save-loaded and ability-added call them.
    const std::string log = output.str();
    std::size_t last = 0;
    for (const char* name :
         {"SoundService", "PlayerSavesService", "SettingsService", "PlayerPocketService",
          "AbilityService", "UIService", "RecipeService", "TutorialService", "TaskService",
          "UpdateService", "TimeService", "BoostService", "AnalyticsService", "ViewPlanetService",
          "LoaderService", "StartGameService"}) {
        SCOPED_TRACE(name);
        const std::size_t at = log.find(std::string("Created ") + name + "\"");
        ASSERT_NE(at, std::string::npos);
        EXPECT_GT(at, last);
        last = at;
    }
}

TEST_F(StartSequence, TheQuitSaveStoresTheClocksTimeNotAFreshReading) {
    runner->Frames(90);  // 1.5 s: the clock has moved to T + 1
    const std::int64_t clockTime = Services().Clock().CurrentTime();
    runner->Clock().Advance(0.9);  // the wall clock is in the next second, the clock is not
    runner->Quit();
    EXPECT_EQ(Save().LastUpdatedTime, clockTime);
    runner->Restart();
    EXPECT_FALSE(Services().Start().IsFirstLaunch());
    EXPECT_EQ(Save().LastUpdatedTime, clockTime);
}

TEST_F(StartSequence, ARelaunchAfterFiveHoursCatchesUpTheOneHourCap) {
    runner->Frames(10);
    runner->Quit();
    runner->Clock().Advance(5 * 3600);
    runner->Restart();
    EXPECT_TRUE(Services().Clock().IsCatchUpPending());
    runner->Frames(1);
    EXPECT_EQ(Services().Clock().LastCatchUpSeconds(), 3600);
    EXPECT_FALSE(Services().Clock().IsCatchUpPending());
}

TEST_F(StartSequence, ARelaunchAfterACrashResumesFromTheLastAutosave) {
    runner->Wait(Core::LoaderService::AUTOSAVE_SECONDS + 15.0);  // one autosave, 15 s more play
    const std::int64_t autosaved = Save().LastUpdatedTime;
    EXPECT_EQ(autosaved, runner->HeadlessRunner::DEFAULT_CLOCK + 30);
    runner->Clock().Advance(600);
    runner->Crash();  // no quit save
    EXPECT_EQ(Save().LastUpdatedTime, autosaved);
    runner->Frames(1);
    EXPECT_EQ(Services().Clock().LastCatchUpSeconds(), 15 + 600);
}

TEST_F(StartSequence, ResearchOfTheBenchAbilitiesAppendsFiveAndSixBenches) {
    Services().Pocket().AddResource("Wood", 100);
    Services().Pocket().AddResource("Metals", 100);
    Services().Pocket().AddResource("Coal", 100);
    ASSERT_TRUE(Services().Abilities().TryBuyAbility(1));
    ASSERT_TRUE(Services().Abilities().TryBuyAbility(6));
    ASSERT_TRUE(Services().Abilities().TryBuyAbility(5));

    ASSERT_EQ(Save().Workshops.size(), 6u);
    ASSERT_EQ(Save().Recyclings.size(), 5u);
    for (std::size_t i = 0; i < Save().Workshops.size(); ++i) {
        const Entities::Bench& bench = *Save().Workshops[i];
        EXPECT_EQ(bench.BenchId(), 0);
        EXPECT_EQ(bench.Id(), static_cast<std::int32_t>(i));
        EXPECT_EQ(bench.RecipeId(), i == 0 ? 0 : -1);
        EXPECT_EQ(bench.IsStarted(), i == 0);
    }
    for (std::size_t i = 0; i < Save().Recyclings.size(); ++i) {
        const Entities::Bench& bench = *Save().Recyclings[i];
        EXPECT_EQ(bench.BenchId(), 1);
        EXPECT_EQ(bench.Id(), static_cast<std::int32_t>(i));
        EXPECT_EQ(bench.RecipeId(), i == 0 ? 0 : -1);
        EXPECT_FALSE(bench.IsStarted());
    }
    // Research 1 placed planet 2; placing it again adds nothing.
    ASSERT_EQ(Save().Planets.size(), 3u);
    const Entities::Planet* placed = Save().Planets.at(2).get();
    Services().Start().AddPlanet(1);
    EXPECT_EQ(Save().Planets.size(), 3u);
    EXPECT_EQ(Save().Planets.at(2).get(), placed);
}

// A record from an older configuration: planet 9, a task of branch 5 and recipe 40 are gone.
std::unique_ptr<Entities::GlobalSave> RecordWithRemovedContent() {
    auto save = Entities::GlobalSave::CreateNewGame();
    save->Planets.TryAdd(0, std::make_unique<Entities::Planet>());
    auto gone = std::make_unique<Entities::Planet>();
    gone->OpenPlanet();
    save->Planets.TryAdd(9, std::move(gone));
    save->Tasks.push_back({5, 0, 3});
    save->Tasks.push_back({0, 0, 0});
    auto bench = std::make_unique<Entities::Bench>(0, 0);
    bench->SetRecipe(40, true);
    save->Workshops.push_back(std::move(bench));
    save->LastUpdatedTime = Runner::HeadlessRunner::DEFAULT_CLOCK - 100;
    return save;
}

// A storage that starts with the record above and then keeps what the game writes.
struct SeededStorage : Services::ISaveStorage {
    explicit SeededStorage(Services::MemorySaveStorage& m) : memory(m) {}
    LoadResult Load() override { return memory.Load(); }
    bool Store(const Entities::GlobalSave& save) override { return memory.Store(save); }
    Services::MemorySaveStorage& memory;
};

TEST_F(StartSequence, ASaveNamingRemovedContentLoadsPlaysAndKeepsItsData) {
    Services::MemorySaveStorage memory;
    ASSERT_TRUE(memory.Store(*RecordWithRemovedContent()));
    Launch([&memory](const Scene::GameOptions&, Core::Log&) {
        return std::make_unique<SeededStorage>(memory);
    });
    runner->Frames(120);  // the catch-up and two seconds of play

    EXPECT_NE(output.str().find("planet 9, which the configuration lacks"), std::string::npos);
    EXPECT_NE(output.str().find("recipe 40, which the configuration lacks"), std::string::npos);
    EXPECT_NE(output.str().find("task 0 of branch 5, which the configuration lacks"),
              std::string::npos);
    ASSERT_TRUE(Save().Planets.Contains(9));
    EXPECT_EQ(Save().Planets.at(9)->Settings(), nullptr);  // not bound, not played
    EXPECT_EQ(Services().Clock().Entities().size(), 2u);   // planet 0 and the bench

    runner->Quit();
    const auto stored = memory.Load();
    ASSERT_TRUE(stored.Save);
    EXPECT_TRUE(stored.Save->Planets.Contains(9));
    EXPECT_TRUE(stored.Save->Planets.at(9)->IsOpen());
    EXPECT_EQ(stored.Save->Workshops.at(0)->RecipeId(), 40);
    bool keptTask = false;
    for (const Entities::GameTask& task : stored.Save->Tasks) {
        keptTask = keptTask || (task.BranchId == 5 && task.CurrentCount == 3);
    }
    EXPECT_TRUE(keptTask);
}

}  // namespace
