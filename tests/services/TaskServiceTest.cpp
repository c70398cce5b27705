// Tasks: activation with branch opening, the five progress inputs, claims (re-entrant ones
// included), successors, and the copy kept in the save record.
#include "services/TaskService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ProgressionWorld.h"

namespace ProgressionTest {
namespace {

using Strings = std::vector<std::string>;

// Drives the task service through the whole test economy and checks which tasks are active, what
// they have counted and what a claim pays. Progress arrives from the wallet, abilities, boosts,
// planet recounts and direct calls; a claim pays, announces the closed task and gives its
// successor, which may open another branch. AddStartTask begins the regular chain, while
// TryAddTask with false gives one task and opens no branch, which lets a test set up just the
// tasks it needs. The fixture counts status updates and lists closed tasks in order as
// "branch/id".
class Tasks : public testing::Test {
protected:
    Tasks()
        : updated(world.tasks.OnCurrentTasksStatusUpdated.Subscribe([this] { ++updates; })),
          completed(world.tasks.OnTaskCompleted.Subscribe([this](const Services::ActiveTask& t) {
              closedIds.push_back(std::to_string(t.Settings().BranchId) + "/" +
                                  std::to_string(t.Settings().Id));
          })) {}

    // A new game's first start: the record, then the first task.
    void StartFirstGame() {
        world.StartNewGame();
        world.tasks.AddStartTask();
    }

    // Uses CheckIfCanClose as a lookup: it hands out an active task through its last argument even
    // when it returns false for an unfinished one, so the result is ignored here. Pass only a task
    // that is active.
    Services::ActiveTask& Task(int32_t branch, int32_t id) {
        Services::ActiveTask* task = nullptr;
        world.tasks.CheckIfCanClose(branch, id, task);
        EXPECT_NE(task, nullptr) << branch << "/" << id << " is not active";
        return *task;
    }

    bool CanClose(int32_t branch, int32_t id) {
        Services::ActiveTask* task = nullptr;
        return world.tasks.CheckIfCanClose(branch, id, task);
    }

    ProgressionWorld world;
    int updates = 0;
    Strings closedIds;
    // Both subscriptions follow `world` and the counters, so they are made after them and released
    // before them; their callbacks touch those members.
    Core::Subscription updated;
    Core::Subscription completed;
};

TEST_F(Tasks, FirstStartOpensTaskZeroOfBranchZeroAndOnlyTheFirstMatchingBranch) {
    StartFirstGame();
    // Branch 2 waits for 0/0 too but comes later in the list; branch 3 is IsOpen.
    EXPECT_EQ(TaskIds(world.tasks), (Strings{"0/0", "1/0"}));
    EXPECT_GE(updates, 1);
}

// The planets are added before the task is given, so its first count already finds two open ones.
// Planet 2 is owned but closed and does not count.
TEST_F(Tasks, UnlockTaskCountsOpenPlanetsAtOnceAndFinishesWithTheThird) {
    world.StartNewGame();
    world.AddPlanet(0, true);
    world.AddPlanet(1, true);
    world.AddPlanet(2, false);
    world.tasks.AddStartTask();

    Services::ActiveTask* unlock = nullptr;
    EXPECT_FALSE(world.tasks.CheckIfCanClose(0, 0, unlock));
    ASSERT_NE(unlock, nullptr);
    EXPECT_EQ(unlock->Count(), 2);

    world.Save().Planets.at(2)->OpenPlanet();
    // Taken after the planet was opened, so the difference below belongs to the recount alone.
    const int before = updates;
    world.tasks.UpdatePlanetTaskStatus();
    EXPECT_EQ(unlock->Count(), 3);
    EXPECT_TRUE(world.tasks.CheckIfCanClose(0, 0, unlock));
    EXPECT_EQ(updates, before + 1);

    world.tasks.UpdatePlanetTaskStatus();  // nothing changed, but an Unlock task exists
    EXPECT_EQ(updates, before + 2);
}

TEST_F(Tasks, ResearchTaskForAResearchedAbilityIsFinishedOnActivation) {
    world.StartNewGame();
    world.wallet.AddResource("Metals", 20);
    world.wallet.AddResource("Coal", 5);
    ASSERT_TRUE(world.abilities.TryBuyAbility(6));

    // For this task type the configuration's "Count" of 6 names the ability and is not a target: a
    // single research finishes the task, with a count of 1.
    ASSERT_TRUE(world.tasks.TryAddTask(0, 2, false));
    Services::ActiveTask* research = nullptr;
    EXPECT_TRUE(world.tasks.CheckIfCanClose(0, 2, research));
    EXPECT_EQ(research->Count(), 1);
}

TEST_F(Tasks, ResearchTaskCountsTheResearchOfItsAbilityOnly) {
    world.StartNewGame();
    ASSERT_TRUE(world.tasks.TryAddTask(0, 2, false));
    // The reference is kept across the purchases below, so the same task object is seen going from
    // 0 to 1.
    Services::ActiveTask& research = Task(0, 2);
    EXPECT_EQ(research.Count(), 0);

    ASSERT_TRUE(world.abilities.TryBuyAbility(5));  // free, but not the task's ability
    EXPECT_EQ(research.Count(), 0);
    world.wallet.AddResource("Metals", 20);
    world.wallet.AddResource("Coal", 5);
    ASSERT_TRUE(world.abilities.TryBuyAbility(6));
    EXPECT_EQ(research.Count(), 1);
    EXPECT_TRUE(CanClose(0, 2));
}

TEST_F(Tasks, CountingInputsChangeOnlyTheirOwnTypeAndOnlyFromActivation) {
    world.StartNewGame();
    world.wallet.AddResource("Wood", 5);  // before the task: not counted
    ASSERT_TRUE(world.tasks.TryAddTask(1, 0, false));
    ASSERT_TRUE(world.tasks.TryAddTask(1, 1, false));
    ASSERT_TRUE(world.tasks.TryAddTask(2, 0, false));

    // One task of each counting type is active. One asteroid and two upgrades must give 1 and 2 in
    // their own tasks and leave the "Wood" collection at 0.
    world.tasks.OnAsteroidDestroyed();
    world.tasks.OnPlanetUpgrade();
    world.tasks.OnPlanetUpgrade();
    EXPECT_EQ(Task(1, 0).Count(), 0);
    EXPECT_EQ(Task(1, 1).Count(), 2);
    EXPECT_EQ(Task(2, 0).Count(), 1);

    const int before = updates;
    world.wallet.AddResource("Coal", 3);   // not the task's resource
    world.wallet.AddResource("Wood", 0);   // nothing credited
    world.wallet.AddResource("Wood", -2);  // a debit never counts
    world.wallet.TryBuy(Data::ResourceDemand{"Wood", 1});
    // Compares the fractional count, because Count shows whole units only and would hide a small
    // wrong credit.
    EXPECT_EQ(Task(1, 0).FloatCount(), 0.0f);
    EXPECT_EQ(updates, before) << "inputs that change nothing raise nothing";
}

TEST_F(Tasks, FractionsOfACollectionAddUpAndResumeFromTheSavedWholeCount) {
    world.StartNewGame();
    ASSERT_TRUE(world.tasks.TryAddTask(1, 0, false));  // collect 1 "Wood"
    ASSERT_TRUE(world.tasks.TryAddTask(1, 1, false));  // two upgrades
    world.tasks.OnPlanetUpgrade();
    // Three credits of 0.4 make 1.2. None reaches a whole unit alone, so the target of 1 is met
    // only if the fractions are kept between credits.
    for (int i = 0; i < 3; ++i) {
        world.wallet.AddResource("Wood", 0.4f);
    }
    EXPECT_EQ(Task(1, 0).Count(), 1);
    EXPECT_TRUE(CanClose(1, 0));

    ASSERT_TRUE(world.saves.SaveRecord());
    const std::vector<Entities::GameTask> saved = world.storage.Stored()->Tasks;
    // Each saved entry is branch, id and whole count; 1.2 is saved as 1.
    EXPECT_EQ(saved, (std::vector<Entities::GameTask>{{1, 0, 1}, {1, 1, 1}}));

    ProgressionWorld restarted;
    // The record has to be in storage before StartNewGame, which then restores it and does not
    // begin from nothing.
    ASSERT_TRUE(restarted.storage.Store(*world.storage.Stored()));
    restarted.StartNewGame();
    EXPECT_EQ(TaskIds(restarted.tasks), (Strings{"1/0", "1/1"})) << "no branch opens on restore";
    const Services::ActiveTask* wood = FindTask(restarted.tasks, 1, 0);
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(wood->Count(), 1);
    EXPECT_EQ(wood->FloatCount(), 1.0f) << "the fraction 0.2 was dropped by the save";
    // Counting goes on from the restored 1.0 to 1.4, which is still 1 in whole units.
    restarted.wallet.AddResource("Wood", 0.4f);
    EXPECT_EQ(wood->Count(), 1);
    EXPECT_EQ(FindTask(restarted.tasks, 1, 1)->Count(), 1);
}

TEST_F(Tasks, AnUnfinishedClaimChangesNothing) {
    StartFirstGame();
    const float soft = world.Soft();
    // The start has already raised updates, so the test compares with this value and not with 0.
    const int before = updates;
    world.tasks.GetReward(1, 0);  // collect 1 "Wood": nothing collected yet
    world.tasks.GetReward(2, 0);  // not active at all
    EXPECT_EQ(world.Soft(), soft);
    EXPECT_EQ(world.sound.plays, 0);
    EXPECT_EQ(updates, before);
    EXPECT_TRUE(closedIds.empty());
    EXPECT_EQ(TaskIds(world.tasks), (Strings{"0/0", "1/0"}));
}

TEST_F(Tasks, AClaimPaysOnceRemovesTheTaskAndActivatesItsSuccessor) {
    StartFirstGame();
    world.wallet.AddResource("Wood", 1);
    // Read just before the claim, so the difference is the reward of 10 alone.
    const float soft = world.Soft();

    world.tasks.GetReward(1, 0);
    EXPECT_EQ(world.Soft(), soft + 10);
    EXPECT_EQ(world.sound.plays, 1);
    EXPECT_EQ(closedIds, (Strings{"1/0"}));
    // The successor 1/1 is given, and with it branch 4, which waits for 1/1.
    EXPECT_EQ(TaskIds(world.tasks), (Strings{"0/0", "1/1", "4/0"}));

    // The first claim took 1/0 off the list, so the repeat finds no task to pay for.
    world.tasks.GetReward(1, 0);
    EXPECT_EQ(world.Soft(), soft + 10);
    EXPECT_EQ(world.sound.plays, 1);
}

TEST_F(Tasks, TheLastTaskOfABranchEndsItAndAHardRewardPaysHard) {
    StartFirstGame();
    // Given by hand while 0/0 is still open, so branch 0 has two active tasks and closing 0/1 must
    // leave 0/0 in place.
    world.tasks.TryAddTask(0, 1, false);  // collect 200 "Soft", 7 "Hard"
    world.wallet.AddResource("Soft", 200);
    world.tasks.GetReward(0, 1);
    EXPECT_EQ(world.Hard(), 7.0f);
    EXPECT_EQ(TaskIds(world.tasks), (Strings{"0/0", "1/0", "0/2"}));

    world.wallet.AddResource("Wood", 1);
    world.tasks.GetReward(1, 0);  // gives 1/1, which opens branch 4
    // Upgrades count only while an upgrade task is active, so these come after the claim that
    // gives 1/1. Two of them meet its target.
    world.tasks.OnPlanetUpgrade();
    world.tasks.OnPlanetUpgrade();
    world.tasks.GetReward(1, 1);  // the last of branch 1
    EXPECT_EQ(TaskIds(world.tasks), (Strings{"0/0", "0/2", "4/0"}));
    // Branch 1 has tasks 0 and 1 only, so id 2 is what a successor to its last task would be. The
    // call is refused and the list stays as it was.
    EXPECT_FALSE(world.tasks.TryAddTask(1, 2, true)) << "past the end of a branch";
    EXPECT_EQ(TaskIds(world.tasks), (Strings{"0/0", "0/2", "4/0"}));
    // Branch 5 waits for 4/0, which was given without branch opening.
    EXPECT_EQ(FindTask(world.tasks, 5, 0), nullptr);
}

// Claims 0/0 while a listener claims from inside the announcement, to show that a claim may be
// entered again before it ends. The outer claim is already under way when its own payment finishes
// another task, so payment, closing and succession must each happen once per task.
TEST_F(Tasks, ACollectionTaskCountsTheRewardOfAClaimWhileTheClaimRuns) {
    StartFirstGame();
    world.AddPlanet(0, true);
    world.AddPlanet(1, true);
    world.AddPlanet(2, true);
    world.tasks.UpdatePlanetTaskStatus();
    ASSERT_TRUE(world.tasks.TryAddTask(0, 1, false));  // collect 200 "Soft"
    // 50 short of the target of 200, so that the 100 from the Unlock task carries it over to 250.
    world.wallet.AddResource("Soft", 150);

    // A listener that claims whatever it can as soon as progress is announced, as an eager
    // panel might: the Unlock reward of 100 "Soft" finishes the collection mid-claim.
    std::vector<float> seenDuringClaim;
    // Subscribed after all the setup, so the first value it records comes from the claim below and
    // not from the credits above.
    Core::Subscription eager = world.tasks.OnCurrentTasksStatusUpdated.Subscribe([&] {
        if (const Services::ActiveTask* collect = FindTask(world.tasks, 0, 1)) {
            seenDuringClaim.push_back(collect->FloatCount());
        }
        world.tasks.GetReward(0, 1);
        world.tasks.GetReward(0, 0);  // the claim in progress: must not pay twice
    });
    const float soft = world.Soft();
    // The 100 is credited, the collection reaches 250 and the listener runs. It claims 0/1, which
    // pays 7 "Hard" and gives 0/2, and its try at 0/0 is refused. Then the outer claim closes 0/0
    // and gives 0/1 anew.
    world.tasks.GetReward(0, 0);

    ASSERT_FALSE(seenDuringClaim.empty());
    EXPECT_EQ(seenDuringClaim.front(), 250.0f) << "the claim's own credit already counted";
    EXPECT_EQ(world.Soft(), soft + 100) << "the Unlock reward, once";
    EXPECT_EQ(world.Hard(), 7.0f) << "the collection's reward, once";
    // One sound for each claim that paid; the refused ones are silent.
    EXPECT_EQ(world.sound.plays, 2);
    EXPECT_EQ(closedIds, (Strings{"0/1", "0/0"})) << "the nested claim finished first";
    // 0/1's successor 0/2 came during the nested claim; 0/0's successor 0/1 came after it.
    EXPECT_EQ(TaskIds(world.tasks), (Strings{"1/0", "0/2", "0/1"}));
}

TEST_F(Tasks, TheSoftBoostCountsForASoftCollection) {
    world.StartNewGame();
    ASSERT_TRUE(world.tasks.TryAddTask(4, 0, false));  // collect 50000 "Soft"
    world.boosts.ActivateBoost(Settings::BoostType::SoftBoost, 0);
    // The boost's payout of 50000 meets the target exactly, in one credit.
    EXPECT_EQ(Task(4, 0).Count(), 50000);
    EXPECT_TRUE(CanClose(4, 0));
}

TEST_F(Tasks, TheTutorialHearsOfAClaimBeforeTheTaskCloses) {
    StartFirstGame();
    // At step 5 a task claim moves the tutorial on to 6, pays 100 and closes the windows.
    world.Save().TutorialStep = 5;
    world.wallet.AddResource("Wood", 1);
    // Given before the claim, so that it is there to count what the claim credits, and starting
    // from 0.
    ASSERT_TRUE(world.tasks.TryAddTask(0, 1, false));  // collect 200 "Soft"
    world.tasks.GetReward(1, 0);
    EXPECT_EQ(world.tutorial.TutorialStep(), 6);
    EXPECT_EQ(world.windows.closes, 1);
    // The tutorial's 100 and the task's 10 both count for the collection.
    EXPECT_EQ(Task(0, 1).Count(), 110);
}

TEST_F(Tasks, ASavedTaskTheConfigurationLacksIsDroppedOnRestore) {
    Entities::GlobalSave stored;
    // Entries are branch, id and count. There is no branch 9, and branch 0 has no task 7, so those
    // two are dropped; the others keep their saved order.
    stored.Tasks = {{1, 1, 1}, {9, 0, 3}, {0, 7, 1}, {0, 0, 2}};
    ASSERT_TRUE(world.storage.Store(stored));
    world.StartNewGame();
    EXPECT_EQ(TaskIds(world.tasks), (Strings{"1/1", "0/0"}));
    // This record adds no open planet, so the 2 can only be the saved count.
    EXPECT_EQ(Task(0, 0).Count(), 2) << "restored as saved, not recounted";
}

}  // namespace
}  // namespace ProgressionTest
