// The task index of a branch.
#include "settings/TaskBranchSettings.h"

#include <utility>

namespace Settings {

// Takes over a branch's task list and finds tasks by id through an index of pointers into it. Init
// must run after construction: until then the index is empty and FindTask returns nullptr.
TaskBranchSettings::TaskBranchSettings(int32_t id, bool isOpen, int32_t branchIdOpenCondition,
                                       int32_t taskIdOpenCondition, std::vector<TaskSettings> tasks)
    : _id(id),
      _isOpen(isOpen),
      _branchIdOpenCondition(branchIdOpenCondition),
      _taskIdOpenCondition(taskIdOpenCondition),
      _tasks(std::move(tasks)) {}

void TaskBranchSettings::Init() {
    _tasksMap.clear();
    for (TaskSettings& task : _tasks) {
        // The address is that of the element in _tasks, so adding or removing tasks later would
        // call for another Init.
        _tasksMap.Set(task.Id, &task);
        task.BranchId = _id;
    }
}

const TaskSettings* TaskBranchSettings::FindTask(int32_t id) const {
    const TaskSettings* const* found = _tasksMap.TryGet(id);
    return found ? *found : nullptr;
}

}  // namespace Settings
