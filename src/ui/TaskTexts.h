// The texts a task card and a task row share: the task's description, its reward with the
// currency's icon, and its progress "count / target".
#pragma once

#include <string>

namespace Services {
class ActiveTask;
}
namespace Settings {
class SettingsService;
struct TaskSettings;
}  // namespace Settings

namespace Views::TaskTexts {

std::string Description(const Settings::TaskSettings& settings,
                        const Settings::SettingsService& settingsService);
std::string Reward(const Settings::TaskSettings& settings);  // "<sprite=N>" and the amount
std::string Progress(const Services::ActiveTask& task);
float Fill(const Services::ActiveTask& task);  // the bar, 0 to 1
bool IsFinished(const Services::ActiveTask& task);

}  // namespace Views::TaskTexts
