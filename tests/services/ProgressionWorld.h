// The test economy with a task configuration of its own, for the tutorial, the tasks and
// analytics (built with the rest of the rules in EconomyWorld).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/AnalyticsService.h"
#include "services/EconomyWorld.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"

namespace ProgressionTest {

using EconomyTest::CountingSound;
using EconomyTest::CountingWindows;
using EconomyTest::RecordingSink;
using EconomyTest::ReportedEvent;

// Branch 0 starts the game; branch 1 opens with it (the first of two that wait for 0/0;
// branch 3 waits for it too but IsOpen keeps it shut), branch 4 when branch 1's task 1 is given,
// and branch 5 never (it names task 0 of a branch other than 0).
inline const char* const TASKS_CONFIG = R"({"TaskBranchSettingsList": [
  {"Id": 0, "IsOpen": true, "BranchIdOpenCondition": -1, "TaskIdOpenCondition": -1, "Tasks": [
    {"Id": 0, "TaskType": "Unlock", "Description": "Own {0} planets", "Count": 3,
     "RewardCount": 100},
    {"Id": 1, "TaskType": "CollectResource", "Description": "Collect {0} {1}", "Value": "Soft",
     "Count": 200, "RewardCount": 7, "IsHardReward": true},
    {"Id": 2, "TaskType": "ResearchAbility", "Description": "Research {0}", "Count": 6,
     "RewardCount": 1}]},
  {"Id": 1, "BranchIdOpenCondition": 0, "TaskIdOpenCondition": 0, "Tasks": [
    {"Id": 0, "TaskType": "CollectResource", "Description": "Collect {0} {1}", "Value": "Wood",
     "Count": 1, "RewardCount": 10},
    {"Id": 1, "TaskType": "Upgrade", "Description": "Buy {0} upgrades", "Count": 2,
     "RewardCount": 20}]},
  {"Id": 2, "BranchIdOpenCondition": 0, "TaskIdOpenCondition": 0, "Tasks": [
    {"Id": 0, "TaskType": "Destroy", "Description": "Destroy {0} asteroids", "Count": 1,
     "RewardCount": 30}]},
  {"Id": 3, "IsOpen": true, "BranchIdOpenCondition": 0, "TaskIdOpenCondition": 0, "Tasks": [
    {"Id": 0, "TaskType": "Destroy", "Description": "Destroy {0} asteroids", "Count": 1,
     "RewardCount": 40}]},
  {"Id": 4, "BranchIdOpenCondition": 1, "TaskIdOpenCondition": 1, "Tasks": [
    {"Id": 0, "TaskType": "CollectResource", "Description": "Collect {0} {1}", "Value": "Soft",
     "Count": 50000, "RewardCount": 50}]},
  {"Id": 5, "BranchIdOpenCondition": 4, "TaskIdOpenCondition": 0, "Tasks": [
    {"Id": 0, "TaskType": "Upgrade", "Description": "Buy {0} upgrades", "Count": 1,
     "RewardCount": 60}]}
]})";

inline Settings::MemoryAssetSource ProgressionAssets() {
    Settings::MemoryAssetSource assets = EconomyTest::FixtureAssets();
    assets.Set("TasksConfig", TASKS_CONFIG);
    return assets;
}

struct ProgressionWorld : EconomyTest::EconomyWorld {
    explicit ProgressionWorld(const Settings::IAssetSource& assets = ProgressionAssets())
        : EconomyWorld(assets) {}

    // Puts planet `id` among the player's planets, open or closed.
    void AddPlanet(int32_t id, bool open) {
        auto planet = std::make_unique<Entities::Planet>();
        if (open) {
            planet->OpenPlanet();
        }
        Save().Planets.Set(id, std::move(planet));
    }

    float Soft() const { return wallet.GetResource("Soft"); }
    float Hard() const { return wallet.GetResource("Hard"); }
};

// The active tasks as "branch/id" in list order.
inline std::vector<std::string> TaskIds(const Services::TaskService& tasks) {
    std::vector<std::string> ids;
    for (const auto& task : tasks.CurrentTasks()) {
        ids.push_back(std::to_string(task->Settings().BranchId) + "/" +
                      std::to_string(task->Settings().Id));
    }
    return ids;
}

// The active task of branch/id, or null.
inline const Services::ActiveTask* FindTask(const Services::TaskService& tasks, int32_t branch,
                                            int32_t id) {
    for (const auto& task : tasks.CurrentTasks()) {
        if (task->Settings().BranchId == branch && task->Settings().Id == id) {
            return task.get();
        }
    }
    return nullptr;
}

}  // namespace ProgressionTest
