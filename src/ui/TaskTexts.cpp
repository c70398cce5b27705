// TaskTexts: what cards and rows write about a task.
#include "ui/TaskTexts.h"

#include <algorithm>

#include "services/ActiveTask.h"
#include "services/TaskService.h"
#include "settings/TaskSettings.h"
#include "ui/UiUtils.h"

namespace Views::TaskTexts {

using UIBasics::UiUtils;

// Turns a task's settings and count into the texts and values that views display. Progress, Fill
// and IsFinished all take the target from TaskService::Target, so the text, the bar and the button
// agree on it. A task without a description gives an empty string.
std::string Description(const Settings::TaskSettings& settings,
                        const Settings::SettingsService& settingsService) {
    return UiUtils::GetTaskDescription(settings, settingsService).value_or("");
}

std::string Reward(const Settings::TaskSettings& settings) {
    return UiUtils::GetCountableValue(
        settings.RewardCount, settings.IsHardReward ? UiUtils::HARD_ICON : UiUtils::SOFT_ICON);
}

std::string Progress(const Services::ActiveTask& task) {
    return UiUtils::GetCountableValue(task.Count(), UiUtils::NO_ICON) + " / " +
           UiUtils::GetCountableValue(Services::TaskService::Target(task.Settings()),
                                      UiUtils::NO_ICON);
}

float Fill(const Services::ActiveTask& task) {
    const float target = static_cast<float>(Services::TaskService::Target(task.Settings()));
    // A count of 3 with a target of 4 fills 0.75 of the bar; a count of 6 gives 1.5, which is
    // clamped to 1.
    return std::clamp(static_cast<float>(task.Count()) / target, 0.0f, 1.0f);
}

bool IsFinished(const Services::ActiveTask& task) {
    return task.Count() >= Services::TaskService::Target(task.Settings());
}

}  // namespace Views::TaskTexts
