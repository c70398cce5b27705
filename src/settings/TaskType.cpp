// Names of the TaskType values.
#include "settings/TaskType.h"

namespace Settings {

// Converts task types to names and back through one table, in which a name's position equals its
// enum value. A new enumerator therefore needs its name at the matching position.
const std::vector<std::string_view>& TaskTypeNames() {
    static const std::vector<std::string_view> names = {"Unlock", "Destroy", "ResearchAbility",
                                                        "CollectResource", "Upgrade"};
    return names;
}

std::string_view ToName(TaskType value) {
    const auto& names = TaskTypeNames();
    const auto index = static_cast<std::size_t>(value);
    // The unsigned cast turns -1 into a huge index, so this one comparison rejects negative values
    // as well as 5 and above.
    return index < names.size() ? names[index] : std::string_view{};
}

std::optional<TaskType> TaskTypeFromName(std::string_view name) {
    const auto& names = TaskTypeNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<TaskType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Settings
