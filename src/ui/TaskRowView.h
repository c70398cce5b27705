// One row of the task window: an active task's text, reward, progress and claim button (greyed
// until the task is finished). The row's claim always claims, whatever the tutorial's step.
#pragma once

#include <optional>

#include "core/Subscription.h"
#include "engine/Component.h"
#include "ui/TaskRef.h"

namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI
namespace Services {
class ActiveTask;
class TaskService;
}  // namespace Services
namespace Settings {
class SettingsService;
}

namespace Views {

class TaskRowView final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Text* descriptionText = nullptr;
        Engine::UI::Text* rewardText = nullptr;
        Engine::UI::Text* progressText = nullptr;
        Engine::UI::Image* progressBar = nullptr;
        Engine::UI::Button* enabledButton = nullptr;   // the claim
        Engine::UI::Button* disabledButton = nullptr;  // the greyed claim
    };

    // Throws std::invalid_argument when a part is missing.
    explicit TaskRowView(Parts parts);

    void Init(Services::TaskService& taskService, const Settings::SettingsService& settingsService);

    void SetSettings(const Services::ActiveTask& activeTask);  // unless shown already
    void UpdateMainParameters();
    void UpdateDynamicParameters();
    void OnButtonClicked();

    const std::optional<TaskRef>& Shown() const { return _task; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Services::ActiveTask* Task() const;

    Parts _parts;
    std::optional<TaskRef> _task;
    Services::TaskService* _taskService = nullptr;
    const Settings::SettingsService* _settingsService = nullptr;
    Core::Subscription _statusUpdated;
};

}  // namespace Views
