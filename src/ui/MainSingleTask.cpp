// MainSingleTask: a task card of the task button.
#include "ui/MainSingleTask.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ActiveTask.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "services/UIService.h"
#include "ui/TaskTexts.h"

namespace Views {

// Shows one task at a time and claims its reward. The card keeps a TaskRef, not a pointer, and
// Task looks the live task up through the service at each use. SetSettings chooses the task and
// fills the card, the service's status event refreshes the progress, and a click claims the reward
// and empties the card. Init must come before OnEnable, which subscribes to the task service.
MainSingleTask::MainSingleTask(Parts parts) : _parts(parts) {
    if (_parts.main == nullptr || _parts.taskText == nullptr || _parts.rewardText == nullptr ||
        _parts.progressText == nullptr || _parts.progressBar == nullptr ||
        _parts.completeButton == nullptr) {
        throw std::invalid_argument("MainSingleTask: a part is missing");
    }
}

void MainSingleTask::Init(Services::TaskService& taskService,
                          const Settings::SettingsService& settingsService,
                          Services::TutorialService& tutorialService,
                          Services::UIService& uiService) {
    _taskService = &taskService;
    _settingsService = &settingsService;
    _tutorialService = &tutorialService;
    _uiService = &uiService;
}

void MainSingleTask::Awake() {
    _parts.completeButton->OnClick.AddListener([this] { OnButtonClicked(); });
}

void MainSingleTask::OnEnable() {
    _statusUpdated =
        _taskService->OnCurrentTasksStatusUpdated.Subscribe([this] { UpdateDynamicParameters(); });
    // Catches up on progress made while the card was disabled and not subscribed.
    UpdateDynamicParameters();
}

void MainSingleTask::OnDisable() {
    _statusUpdated = {};
}

// Null when no task is set or the service does not find it; callers then leave the card as it is.
Services::ActiveTask* MainSingleTask::Task() const {
    return _task.has_value() ? _task->Find(*_taskService) : nullptr;
}

void MainSingleTask::SetSettings(const Services::ActiveTask& activeTask) {
    const TaskRef task = TaskRef::Of(activeTask);
    // Setting the same task again changes nothing, so the texts are not rebuilt. After Reset the
    // reference is empty and even the same task is taken as new.
    if (_task == task) {
        return;
    }
    _completed = false;
    _reset = false;
    // Must be set before the two updates, since both find their task through it.
    _task = task;
    UpdateMainParameters();
    UpdateDynamicParameters();
}

void MainSingleTask::UpdateMainParameters() {
    const Services::ActiveTask* task = Task();
    if (task == nullptr) {
        return;
    }
    _parts.taskText->SetText(TaskTexts::Description(task->Settings(), *_settingsService));
    _parts.rewardText->SetText("Claim " + TaskTexts::Reward(task->Settings()));
}

void MainSingleTask::UpdateDynamicParameters() {
    const Services::ActiveTask* task = Task();
    if (task == nullptr) {
        return;
    }
    _parts.progressText->SetText(TaskTexts::Progress(*task));
    _parts.progressBar->SetFillAmount(TaskTexts::Fill(*task));
    _parts.completeButton->GetGameObject().SetActive(TaskTexts::IsFinished(*task));
}

// Works the answer out afresh on each call and stores it in _completed as well.
bool MainSingleTask::IsCompleted() {
    const Services::ActiveTask* task = Task();
    _completed = task != nullptr && TaskTexts::IsFinished(*task);
    return _completed;
}

void MainSingleTask::Reset() {
    _reset = true;
    _task.reset();
}

void MainSingleTask::OnButtonClicked() {
    // Until the tutorial is complete, a click opens the task window and claims nothing, even for a
    // finished task.
    if (!_tutorialService->IsTutorialComplete()) {
        _uiService->ShowTaskWindow();
        return;
    }
    // A copy, because Reset empties _task before the branch and id are used.
    const std::optional<TaskRef> task = _task;
    if (!task.has_value() || !IsCompleted()) {
        return;
    }
    // Emptied before the reward is asked for: should GetReward raise the status event, the handler
    // finds no task and does nothing, and a task set during that call is not wiped afterwards.
    Reset();
    _taskService->GetReward(task->branchId, task->id);
}

}  // namespace Views
