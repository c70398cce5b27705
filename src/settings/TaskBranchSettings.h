// One task branch: its chain of tasks and the condition that opens it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/TaskSettings.h"

namespace Settings {

class TaskBranchSettings {
public:
    TaskBranchSettings() = default;
    TaskBranchSettings(int32_t id, bool isOpen, int32_t branchIdOpenCondition,
                       int32_t taskIdOpenCondition, std::vector<TaskSettings> tasks);
    // The index points into the task list: moving keeps it valid, copying would not.
    TaskBranchSettings(const TaskBranchSettings&) = delete;
    TaskBranchSettings& operator=(const TaskBranchSettings&) = delete;
    TaskBranchSettings(TaskBranchSettings&&) = default;
    TaskBranchSettings& operator=(TaskBranchSettings&&) = default;

    // Builds TasksMap (a later duplicate id replaces an earlier one) and writes the branch's
    // Id into every task's BranchId.
    void Init();

    int32_t Id() const { return _id; }
    bool IsOpen() const { return _isOpen; }  // never opened by the condition
    // The branch opens when task TaskIdOpenCondition of branch BranchIdOpenCondition is given.
    int32_t BranchIdOpenCondition() const { return _branchIdOpenCondition; }
    int32_t TaskIdOpenCondition() const { return _taskIdOpenCondition; }
    const std::vector<TaskSettings>& Tasks() const { return _tasks; }
    const Core::OrderedMap<int32_t, const TaskSettings*>& TasksMap() const { return _tasksMap; }

    const TaskSettings* FindTask(int32_t id) const;  // nullptr past the end of the chain

private:
    int32_t _id = 0;
    bool _isOpen = false;
    int32_t _branchIdOpenCondition = 0;
    int32_t _taskIdOpenCondition = 0;
    std::vector<TaskSettings> _tasks;
    Core::OrderedMap<int32_t, const TaskSettings*> _tasksMap;
};

}  // namespace Settings
