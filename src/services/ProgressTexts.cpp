// Task and tutorial texts: the configured format text filled by the task's type, and the
// fixed labels of the guided tutorial steps.
#include "services/ProgressTexts.h"

#include <fmt/format.h>

#include <array>
#include <string_view>

#include "settings/TaskType.h"

namespace Services {

namespace {

constexpr std::string_view TUTORIAL_PREFIX = "Complete ";
constexpr int32_t FIRST_LABELLED_STEP = 2;
// The labels of steps 2 to 6, the steps a player completes by an action of the guided part.
constexpr std::array<std::string_view, 5> TUTORIAL_LABELS = {
    "buy planet 1", "upgrade planet", "sell resource", "buy planet 2", "complete first task"};

}  // namespace

std::optional<std::string> ProgressTexts::GetTaskDescription(
    const Settings::TaskSettings& settings, const Settings::SettingsService& service) {
    // The loader has formatted every description with these very arguments, so none throws.
    const int32_t count = settings.Count;
    switch (settings.TaskType) {
        case Settings::TaskType::ResearchAbility: {
            const std::string& name = service.AbilitiesTree().GetAbility(count).Name;
            return fmt::vformat(settings.Description, fmt::make_format_args(name));
        }
        case Settings::TaskType::CollectResource: {
            const std::string& resource = settings.Value;
            return fmt::vformat(settings.Description, fmt::make_format_args(count, resource));
        }
        case Settings::TaskType::Unlock:
        case Settings::TaskType::Destroy:
        case Settings::TaskType::Upgrade:
            return fmt::vformat(settings.Description, fmt::make_format_args(count));
    }
    return std::nullopt;
}

std::string ProgressTexts::GetTutorialDescription(int32_t step) {
    std::string text(TUTORIAL_PREFIX);
    const int32_t index = step - FIRST_LABELLED_STEP;
    if (index >= 0 && index < static_cast<int32_t>(TUTORIAL_LABELS.size())) {
        text += TUTORIAL_LABELS[static_cast<std::size_t>(index)];
    }
    return text;
}

}  // namespace Services
