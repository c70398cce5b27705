// What counts as progress of a task.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Settings {

enum class TaskType : int32_t {
    Unlock = 0,
    Destroy = 1,
    ResearchAbility = 2,
    CollectResource = 3,
    Upgrade = 4,
};

// The value's name as written in the configuration files (and sent to analytics).
std::string_view ToName(TaskType value);
// The value named `name` (exact, case-sensitive), or nothing.
std::optional<TaskType> TaskTypeFromName(std::string_view name);
// Every name, in value order.
const std::vector<std::string_view>& TaskTypeNames();

}  // namespace Settings
