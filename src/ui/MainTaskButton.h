// The task button on the main screen: two task cards that take turns in front (each stays 5 s,
// then a cross-fade), stopping on a finished task until it is claimed. A tap opens the task
// window. It is shown only after the first guided steps, and hidden at once while a window
// is open.
#pragma once

#include "core/Subscription.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Tween.h"

namespace Engine::UI {
class Button;
class CanvasGroup;
}  // namespace Engine::UI
namespace Services {
class TaskService;
class TutorialService;
class UIService;
}  // namespace Services
namespace Settings {
class SettingsService;
}

namespace Views {

class MainSingleTask;

class MainTaskButton final : public Engine::Component {
public:
    static constexpr float DEFAULT_SPEED = 5.0f;  // seconds a card stays in front
    static constexpr float FADE_OUT = 0.5f;       // the front card's fade
    static constexpr float FADE_GAP = 0.2f;       // before the back card fades in
    static constexpr float FADE_IN = 0.5f;
    static constexpr float FINISHED_HOLD = 5.0f;    // after a finished task was left
    static constexpr float VISIBILITY_FADE = 1.0f;  // the whole button, on a tutorial step
    static constexpr int FIRST_SHOWN_STEP = 5;      // the button shows above step 4

    // What a scene file would set in the editor.
    struct Parts {
        MainSingleTask* firstTask = nullptr;
        MainSingleTask* secondTask = nullptr;
        Engine::UI::CanvasGroup* canvasGroup = nullptr;  // the whole button's group
        Engine::UI::Button* button = nullptr;
        float speed = DEFAULT_SPEED;
    };

    // Throws std::invalid_argument when a part is missing.
    explicit MainTaskButton(Parts parts);

    // Follows the tasks, the tutorial's steps and the windows, and draws at once.
    void Init(Services::UIService& uiService, Services::TaskService& taskService,
              const Settings::SettingsService& settingsService,
              Services::TutorialService& tutorialService);

    void OnButtonClicked();  // the task window, when a task is active
    void UpdateParameters();
    // Shows or hides the button: at once with `force` (stopping a fade under way), else by a
    // fade unless the opacity is already near its target.
    void UpdateVisibility(bool isVisible, bool force);

    bool IsRotating() const { return _rotation.IsValid(); }
    // The card in front now (the one whose body takes taps).
    const MainSingleTask& Front() const { return *_front; }

protected:
    void OnEnable() override;   // restarts the rotation when shown again
    void OnDisable() override;  // its coroutine ended with the object

private:
    Engine::Coroutine Rotate();
    void StartRotation();
    void StopRotation();
    bool IsStepShown() const;
    static void Put(MainSingleTask& card, bool inFront);  // opacity and taps at once
    Engine::Tween FadeBody(MainSingleTask& card, float alpha, float duration);

    Parts _parts;
    Services::UIService* _uiService = nullptr;
    Services::TaskService* _taskService = nullptr;
    Services::TutorialService* _tutorialService = nullptr;
    Engine::CoroutineHandle _rotation;
    bool _windowOpen = false;  // the last announcement of the windows
    Engine::Tween _visibilityFade;
    MainSingleTask* _front = nullptr;
    MainSingleTask* _back = nullptr;
    Core::Subscription _tasksUpdated;
    Core::Subscription _nextStep;
    Core::Subscription _windows;
};

}  // namespace Views
