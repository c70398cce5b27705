// The branch index of the task configuration.
#include "settings/MainTasksSettings.h"

#include <utility>

namespace Settings {

// Keeps the task branches in a list and finds a branch, or a task inside one, by id. The map
// points into the list, and Init must fill it before lookups work.
MainTasksSettings::MainTasksSettings(std::vector<TaskBranchSettings> branches)
    : _branches(std::move(branches)) {}

void MainTasksSettings::Init() {
    _branchesMap.clear();
    for (TaskBranchSettings& branch : _branches) {
        _branchesMap.Set(branch.Id(), &branch);
        // Runs for each listed branch, even one whose map entry a later duplicate replaces.
        branch.Init();
    }
}

const TaskBranchSettings* MainTasksSettings::FindBranch(int32_t id) const {
    const TaskBranchSettings* const* found = _branchesMap.TryGet(id);
    return found ? *found : nullptr;
}

const TaskSettings* MainTasksSettings::FindTask(int32_t branchId, int32_t taskId) const {
    const TaskBranchSettings* branch = FindBranch(branchId);
    return branch ? branch->FindTask(taskId) : nullptr;
}

}  // namespace Settings
