// The save holder: a first launch's record, a stored record read back with every member, a
// record that cannot be read, and what a save writes.
#include "services/PlayerSavesService.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "services/EconomyWorld.h"

namespace {

using EconomyTest::LogLines;
using Services::MemorySaveStorage;
using Services::PlayerSavesService;

// The tests run a PlayerSavesService over in-memory storage: load or create the record, change it
// in place through GlobalSave, save it, and check the storage or a second service that reads the
// same storage. Loading has to come first, since GlobalSave is null until then. TaskWriter stands
// in for the task system: once registered, it is called during a save, puts one known task into
// the live record and counts its calls.
struct TaskWriter : Services::ITaskSaveWriter {
    explicit TaskWriter(PlayerSavesService& s) : saves(s) {}
    void WriteCurrenTaskToSave() override {
        saves.GlobalSave()->Tasks = {Entities::GameTask{1, 2, 3}};
        ++writes;
    }
    PlayerSavesService& saves;
    int writes = 0;
};

Data::Pocket::ItemMap Items(const std::string& id, float amount) {
    Data::Pocket::ItemMap items;
    items.TryAdd(id, amount);
    return items;
}

class SavesTest : public testing::Test {
protected:
    // The order matters: log refers to lines, saves refers to storage and log, and the
    // subscription captures this fixture's counter. Destruction runs in reverse, so the
    // subscription ends before the service goes away.
    LogLines lines;
    Core::Log log{lines};
    MemorySaveStorage storage;
    PlayerSavesService saves{storage, log};
    int loadedEvents = 0;
    Core::Subscription loaded = saves.OnSaveLoaded.Subscribe([this] { ++loadedEvents; });
};

TEST_F(SavesTest, AFirstLaunchCreatesTheNewGameRecord) {
    EXPECT_EQ(saves.GlobalSave(), nullptr);
    // Starting from the opposite value shows that the load itself sets the flag.
    bool isFirstLaunch = false;
    saves.LoadPlayerData(isFirstLaunch);

    ASSERT_NE(saves.GlobalSave(), nullptr);
    const Entities::GlobalSave& save = *saves.GlobalSave();
    EXPECT_TRUE(isFirstLaunch);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(save.PlayerPocket.Items().size(), 1u);
    EXPECT_EQ(save.PlayerPocket.GetResourceValue("Soft"), 100.0f);
    EXPECT_TRUE(save.Planets.empty());
    EXPECT_TRUE(save.UnlockedAbilities.empty());
    EXPECT_TRUE(save.Tasks.empty());
    EXPECT_TRUE(save.Workshops.empty());
    EXPECT_TRUE(save.Recyclings.empty());
    EXPECT_EQ(save.LastFirstBenchUnlockedRecepie, 0);
    EXPECT_EQ(save.LastSecondBenchUnlockedRecepie, 0);
    EXPECT_EQ(save.Boosts, (std::array<std::int64_t, 3>{0, 0, 0}));
    EXPECT_EQ(save.BoostPlanetId, 0);
    EXPECT_EQ(save.TutorialStep, 0);
    EXPECT_EQ(save.LastUpdatedTime, 0);
    EXPECT_EQ(lines.lines, (std::vector<std::string>{"Create player data"}));
}

TEST_F(SavesTest, ASecondLaunchReadsBackEveryStoredMember) {
    bool isFirstLaunch = true;
    saves.LoadPlayerData(isFirstLaunch);
    Entities::GlobalSave& save = *saves.GlobalSave();
    save.PlayerPocket.AddResource("Wood", 0.1f);
    auto planet = std::make_unique<Entities::Planet>();
    // The three levels and the id all differ, so members swapped on the way to storage or back
    // would be noticed. The -0.0f is there to test that even the sign of zero survives.
    planet->RestoreStoredMembers(
        {Items("Coal", 1.25f), Items("Wood", -0.0f), 0.75f, 3, 4, 5, true, 7});
    // The map takes ownership and planet is empty afterwards. The key 7 matches the id stored in
    // the planet.
    save.Planets.TryAdd(7, std::move(planet));
    save.UnlockedAbilities = {9, 11};
    save.Tasks = {Entities::GameTask{0, 1, 2}};
    auto bench = std::make_unique<Entities::Bench>(1, 2);
    bench->RestoreStoredMembers({1, 2, 0, Items("Organic", 4.0f), 3.5f, true});
    save.Recyclings.push_back(std::move(bench));
    save.LastFirstBenchUnlockedRecepie = 2;
    save.LastSecondBenchUnlockedRecepie = 1;
    save.Boosts = {EconomyTest::T0 + 3599, EconomyTest::T0 + 299, 1};
    save.BoostPlanetId = 7;
    save.TutorialStep = 6;
    saves.SetLastUpdatedTime(EconomyTest::T0);
    ASSERT_TRUE(saves.SaveRecord());

    // A second service shares nothing with the first but the storage and the log, so what it
    // returns must have come from the stored record. The reference save still points at the first
    // service's record and supplies the expected values.
    PlayerSavesService again(storage, log);
    again.LoadPlayerData(isFirstLaunch);

    ASSERT_NE(again.GlobalSave(), nullptr);
    const Entities::GlobalSave& read = *again.GlobalSave();
    EXPECT_FALSE(isFirstLaunch);
    EXPECT_EQ(read.PlayerPocket.Items(), save.PlayerPocket.Items());
    ASSERT_EQ(read.Planets.size(), 1u);
    const Entities::Planet::StoredMembers p = read.Planets.at(7)->GetStoredMembers();
    EXPECT_EQ(p.PlanetPocket.at("Coal"), 1.25f);
    // -0.0f compares equal to 0.0f, so an equality check would miss a lost sign; signbit sees it.
    EXPECT_TRUE(std::signbit(p.SpaceShipPocket.at("Wood")));
    EXPECT_EQ(p.Progress, 0.75f);
    EXPECT_EQ((std::array<int, 3>{p.MineSpeedLevel, p.ShipSpeedLevel, p.CapacityLevel}),
              (std::array<int, 3>{3, 4, 5}));
    EXPECT_TRUE(p.IsOpen);
    EXPECT_EQ(p.Id, 7);
    EXPECT_EQ(read.UnlockedAbilities, (std::vector<std::int32_t>{9, 11}));
    EXPECT_EQ(read.Tasks, (std::vector<Entities::GameTask>{{0, 1, 2}}));
    ASSERT_EQ(read.Recyclings.size(), 1u);
    const Entities::Bench& b = *read.Recyclings[0];
    EXPECT_EQ((std::array<int, 3>{b.BenchId(), b.Id(), b.RecipeId()}),
              (std::array<int, 3>{1, 2, 0}));
    EXPECT_EQ(b.FrozenResources().GetResourceValue("Organic"), 4.0f);
    EXPECT_EQ(b.SecondsPassed(), 3.5f);
    EXPECT_TRUE(b.IsStarted());
    EXPECT_EQ(read.LastFirstBenchUnlockedRecepie, 2);
    EXPECT_EQ(read.LastSecondBenchUnlockedRecepie, 1);
    EXPECT_EQ(read.Boosts, save.Boosts);
    EXPECT_EQ(read.BoostPlanetId, 7);
    EXPECT_EQ(read.TutorialStep, 6);
    EXPECT_EQ(read.LastUpdatedTime, EconomyTest::T0);
    EXPECT_EQ(lines.lines.back(), "Read player data");
}

TEST_F(SavesTest, AnUnreadableRecordStartsANewGameAndSaysWhy) {
    // Makes the next load fail, which must lead to a fresh record rather than leave GlobalSave
    // null.
    storage.SetFailNextLoad(true);
    bool isFirstLaunch = false;
    saves.LoadPlayerData(isFirstLaunch);

    EXPECT_TRUE(isFirstLaunch);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(saves.GlobalSave()->PlayerPocket.GetResourceValue("Soft"), 100.0f);
    // The reason is logged before the new record is announced; an ordinary first launch logs only
    // the second line.
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_NE(lines.lines[0].find("could not be read"), std::string::npos);
    EXPECT_EQ(lines.lines[1], "Create player data");
}

TEST_F(SavesTest, ASaveLetsTheTasksWriteThemselvesFirstAndReportsAFailedWrite) {
    EXPECT_FALSE(saves.SaveRecord());  // nothing loaded: nothing to write
    bool isFirstLaunch = false;
    saves.LoadPlayerData(isFirstLaunch);
    // The writer dereferences GlobalSave, so a save that calls it needs a loaded record.
    TaskWriter tasks(saves);
    saves.Register(tasks);

    saves.SaveCurrentData();
    ASSERT_NE(storage.Stored(), nullptr);
    // The task exists only because the writer added it during the save, so finding it in storage
    // proves the writer ran before the record was stored.
    EXPECT_EQ(storage.Stored()->Tasks, (std::vector<Entities::GameTask>{{1, 2, 3}}));

    storage.SetFailStores(true);
    EXPECT_FALSE(saves.SaveRecord());
    // The failed store is not counted, so only SaveCurrentData's write remains.
    EXPECT_EQ(storage.StoreCount(), 1);
    // One call came from SaveCurrentData and one from the failed save: the tasks are written into
    // the record before the outcome of the store is known.
    EXPECT_EQ(tasks.writes, 2);
}

}  // namespace
