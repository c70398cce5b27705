// MainTaskButton: the task cards' rotation and the button's visibility.
#include "ui/MainTaskButton.h"

#include <cmath>
#include <stdexcept>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ActiveTask.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "services/UIService.h"
#include "ui/MainSingleTask.h"

namespace Views {

namespace {

// Shows up to two current tasks on a pair of cards and lets a coroutine swap them by changing the
// opacity and taps of their bodies. A change in the task list refills the cards and starts the
// rotation if none runs; an empty list stops it and switches the object off. Tutorial steps and
// window announcements act separately on the opacity of the whole group, so a button that is
// hidden this way may still be rotating its cards. Init has to run before the object is enabled,
// since OnEnable uses the task service without a null check.
constexpr float NEAR_TARGET = 0.1f;  // an opacity this close to its target needs no fade

}  // namespace

MainTaskButton::MainTaskButton(Parts parts) : _parts(parts) {
    if (_parts.firstTask == nullptr || _parts.secondTask == nullptr ||
        _parts.canvasGroup == nullptr || _parts.button == nullptr) {
        throw std::invalid_argument("MainTaskButton: a part is missing");
    }
    // Set here so that Front() has a card to return before the rotation first runs.
    _front = _parts.firstTask;
    _back = _parts.secondTask;
}

void MainTaskButton::Init(Services::UIService& uiService, Services::TaskService& taskService,
                          const Settings::SettingsService& settingsService,
                          Services::TutorialService& tutorialService) {
    _uiService = &uiService;
    _taskService = &taskService;
    _tutorialService = &tutorialService;
    // The cards get their services first, because the UpdateParameters call at the end of Init
    // already hands them tasks.
    for (MainSingleTask* card : {_parts.firstTask, _parts.secondTask}) {
        card->Init(taskService, settingsService, tutorialService, uiService);
    }
    _parts.button->OnClick.AddListener([this] { OnButtonClicked(); });
    _tasksUpdated =
        taskService.OnCurrentTasksStatusUpdated.Subscribe([this] { UpdateParameters(); });
    _nextStep = tutorialService.OnNextTutorialStep.Subscribe(
        [this](int32_t) { UpdateVisibility(IsStepShown() && !_windowOpen, false); });
    _windows = uiService.OnWindowVisibilityUpdated.Subscribe([this](bool windowShown) {
        // Remembered so that a tutorial step reached while a window is open does not fade the
        // button in.
        _windowOpen = windowShown;
        UpdateVisibility(IsStepShown() && !windowShown, true);
    });
    UpdateVisibility(IsStepShown(), true);
    UpdateParameters();
}

void MainTaskButton::OnButtonClicked() {
    if (!_taskService->CurrentTasks().empty()) {
        _uiService->ShowTaskWindow();
    }
}

void MainTaskButton::UpdateParameters() {
    const auto& tasks = _taskService->CurrentTasks();
    if (tasks.empty()) {
        StopRotation();
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    _parts.firstTask->SetSettings(*tasks[0]);
    if (tasks.size() > 1) {
        _parts.secondTask->SetSettings(*tasks[1]);
    } else {
        _parts.secondTask->Reset();
    }
    // Switching the object on can run OnEnable, which starts the rotation itself; a second
    // coroutine would move the same two cards.
    if (!IsRotating()) {
        StartRotation();
    }
}

void MainTaskButton::UpdateVisibility(bool isVisible, bool force) {
    Engine::UI::CanvasGroup& group = *_parts.canvasGroup;
    // Taps follow the request at once, even when the opacity takes VISIBILITY_FADE seconds to
    // catch up, so a button that is fading out no longer takes them.
    group.SetBlocksRaycasts(isVisible);
    group.SetInteractable(isVisible);
    const float target = isVisible ? 1.0f : 0.0f;
    if (force) {
        // A fade left running would go on writing its own opacity over the value set below.
        _visibilityFade.Kill();
        group.SetAlpha(target);
        return;
    }
    if (std::fabs(group.Alpha() - target) < NEAR_TARGET) {
        return;
    }
    _visibilityFade.Kill();
    Engine::UI::CanvasGroup* faded = &group;
    _visibilityFade =
        Context()
            .Tweens()
            .To([faded] { return faded->Alpha(); },
                [faded](float alpha) { faded->SetAlpha(alpha); }, target, VISIBILITY_FADE)
            .SetTarget(faded)
            .SetLink(GetGameObject());
}

void MainTaskButton::OnEnable() {
    if (!_taskService->CurrentTasks().empty() && !IsRotating()) {
        StartRotation();
    }
}

void MainTaskButton::OnDisable() {
    StopRotation();
}

void MainTaskButton::StartRotation() {
    _rotation = StartCoroutine(Rotate());
}

void MainTaskButton::StopRotation() {
    if (_rotation.IsValid()) {
        StopCoroutine(_rotation);
        // The empty handle makes IsRotating false, which lets OnEnable or UpdateParameters start
        // the rotation again.
        _rotation = {};
    }
    // Rotate drops the tweens that FadeBody returns, so a fade under way is found by its target,
    // the card's body.
    for (MainSingleTask* card : {_parts.firstTask, _parts.secondTask}) {
        Context().Tweens().Kill(&card->Body());
    }
}

bool MainTaskButton::IsStepShown() const {
    return _tutorialService->TutorialStep() >= FIRST_SHOWN_STEP;
}

void MainTaskButton::Put(MainSingleTask& card, bool inFront) {
    card.Body().SetAlpha(inFront ? 1.0f : 0.0f);
    card.Body().SetBlocksRaycasts(inFront);
    card.Body().SetInteractable(inFront);
}

Engine::Tween MainTaskButton::FadeBody(MainSingleTask& card, float alpha, float duration) {
    Engine::UI::CanvasGroup* body = &card.Body();
    return Context()
        .Tweens()
        .To([body] { return body->Alpha(); }, [body](float value) { body->SetAlpha(value); }, alpha,
            duration)
        .SetTarget(body)
        .SetLink(card.GetGameObject());
}

Engine::Coroutine MainTaskButton::Rotate() {
    MainSingleTask& first = *_parts.firstTask;
    MainSingleTask& second = *_parts.secondTask;
    // Each start sets both cards afresh, since StopRotation may have cut a cross-fade halfway and
    // left them partly visible and without taps.
    _front = &first;
    _back = &second;
    Put(first, true);
    Put(second, false);
    bool firstInFront = true;
    while (true) {
        co_await Engine::WaitSeconds(_parts.speed);
        bool pending = false;
        // A finished task stays in front until it is claimed (or the card gets a new task).
        while (_front->IsCompleted() && !_front->IsReset()) {
            pending = true;
            co_await Engine::WaitFrame();
        }
        if (pending) {
            if (_taskService->CurrentTasks().size() > 1 || _front == &second) {
                Put(*_front, false);
                Put(*_back, true);
                firstInFront = !firstInFront;
            }
            co_await Engine::WaitSeconds(FINISHED_HOLD);
        }
        // The count is read again after the waits, as tasks may have come or gone. With a single
        // task there is nothing to fade to, so the loop goes back to its wait and still checks the
        // card for a finished task.
        if (_taskService->CurrentTasks().size() < 2) {
            co_await Engine::WaitFrame();
            continue;
        }
        // Neither card takes taps during the cross-fade; the incoming one gets them once its fade
        // has had its time.
        for (MainSingleTask* card : {_front, _back}) {
            card->Body().SetBlocksRaycasts(false);
            card->Body().SetInteractable(false);
        }
        // FadeBody starts a tween and returns, so the two fades overlap: the front card fades from
        // 0 to 0.5 s, the back card from 0.2 to 0.7 s, and taps come back at about 0.7 s.
        FadeBody(*_front, 0.0f, FADE_OUT);
        co_await Engine::WaitSeconds(FADE_GAP);
        FadeBody(*_back, 1.0f, FADE_IN);
        co_await Engine::WaitSeconds(FADE_IN);
        _back->Body().SetBlocksRaycasts(true);
        _back->Body().SetInteractable(true);
        if (!firstInFront) {
            _front = &first;
            _back = &second;
        } else {
            _front = &second;
            _back = &first;
        }
        firstInFront = !firstInFront;
        co_await Engine::WaitFrame();
    }
}

}  // namespace Views
