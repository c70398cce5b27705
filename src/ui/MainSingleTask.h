// One of the two task cards on the task button: an active task's text, its reward, its progress
// and, once it is finished, a claim button. During the guided steps the claim only opens the
// task window (the tutorial has the player claim there).
#pragma once

#include <optional>

#include "core/Subscription.h"
#include "engine/Component.h"
#include "ui/TaskRef.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine::UI
namespace Services {
class ActiveTask;
class TaskService;
class TutorialService;
class UIService;
}  // namespace Services
namespace Settings {
class SettingsService;
}

namespace Views {

class MainSingleTask final : public Engine::Component {
public:
    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::CanvasGroup* main = nullptr;  // the card's body: its opacity and taps
        Engine::UI::Text* taskText = nullptr;
        Engine::UI::Text* rewardText = nullptr;
        Engine::UI::Text* progressText = nullptr;
        Engine::UI::Image* progressBar = nullptr;  // filled from the left
        Engine::UI::Button* completeButton = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    explicit MainSingleTask(Parts parts);

    void Init(Services::TaskService& taskService, const Settings::SettingsService& settingsService,
              Services::TutorialService& tutorialService, Services::UIService& uiService);

    Engine::UI::CanvasGroup& Body() const { return *_parts.main; }

    // Shows `activeTask` unless it is the task shown already.
    void SetSettings(const Services::ActiveTask& activeTask);
    void UpdateMainParameters();     // text and reward
    void UpdateDynamicParameters();  // progress, bar and claim button
    bool IsCompleted();              // the task shown is finished (false without one)
    // The card's task was claimed, or there is no second task to show: the rotation does not
    // wait on it, and it shows nothing until it is given a task again.
    void Reset();
    bool IsReset() const { return _reset; }
    void OnButtonClicked();  // the claim

    const std::optional<TaskRef>& Shown() const { return _task; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Services::ActiveTask* Task() const;  // the active task shown; null once claimed

    Parts _parts;
    std::optional<TaskRef> _task;
    bool _completed = false;
    bool _reset = false;
    Services::TaskService* _taskService = nullptr;
    const Settings::SettingsService* _settingsService = nullptr;
    Services::TutorialService* _tutorialService = nullptr;
    Services::UIService* _uiService = nullptr;
    Core::Subscription _statusUpdated;
};

}  // namespace Views
