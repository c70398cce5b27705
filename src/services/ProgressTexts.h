// The texts of tasks and tutorial steps as the player reads them. They live with the rule
// services because analytics reports them too; the interface's UiUtils hands them on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "settings/SettingsService.h"
#include "settings/TaskSettings.h"

namespace Services {

class ProgressTexts {
public:
    // The task's Description filled by its type: the ability's Name for ResearchAbility, the
    // target and the resource id for CollectResource, the target for the other types. No text
    // for a type outside the enumeration.
    static std::optional<std::string> GetTaskDescription(const Settings::TaskSettings& settings,
                                                         const Settings::SettingsService& service);
    // "Complete " followed by the step's label for steps 2 to 6, "Complete " alone otherwise.
    static std::string GetTutorialDescription(int32_t step);
};

}  // namespace Services
