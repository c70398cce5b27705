// The asset "TasksConfig": the task branches in their authored order (which decides the
// branch that opens when several share a condition) and the index by branch id.
#pragma once

#include <cstdint>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/TaskBranchSettings.h"

namespace Settings {

class MainTasksSettings {
public:
    MainTasksSettings() = default;
    explicit MainTasksSettings(std::vector<TaskBranchSettings> branches);
    MainTasksSettings(const MainTasksSettings&) = delete;
    MainTasksSettings& operator=(const MainTasksSettings&) = delete;
    MainTasksSettings(MainTasksSettings&&) = default;
    MainTasksSettings& operator=(MainTasksSettings&&) = default;

    // Builds TaskBranchSettingsMap (a later duplicate id replaces an earlier one) and each
    // branch's task index.
    void Init();

    const std::vector<TaskBranchSettings>& TaskBranchSettingsList() const { return _branches; }
    const Core::OrderedMap<int32_t, const TaskBranchSettings*>& TaskBranchSettingsMap() const {
        return _branchesMap;
    }

    const TaskBranchSettings* FindBranch(int32_t id) const;  // nullptr when absent
    // Task `taskId` of branch `branchId`, or nullptr when either is absent.
    const TaskSettings* FindTask(int32_t branchId, int32_t taskId) const;

private:
    std::vector<TaskBranchSettings> _branches;
    Core::OrderedMap<int32_t, const TaskBranchSettings*> _branchesMap;
};

}  // namespace Settings
