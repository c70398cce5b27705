// TaskRowView: a task in the task window.
#include "ui/TaskRowView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/ActiveTask.h"
#include "services/TaskService.h"
#include "ui/TaskTexts.h"

namespace Views {

// Shows one task, remembered by its TaskRef and looked up in the task service on each use.
// SetSettings picks the task and fills in all its parts; after that the status event refreshes
// just the progress and the buttons. Init must come before the row is enabled, since OnEnable
// subscribes through the stored service.
TaskRowView::TaskRowView(Parts parts) : _parts(parts) {
    if (_parts.descriptionText == nullptr || _parts.rewardText == nullptr ||
        _parts.progressText == nullptr || _parts.progressBar == nullptr ||
        _parts.enabledButton == nullptr || _parts.disabledButton == nullptr) {
        throw std::invalid_argument("TaskRowView: a part is missing");
    }
}

void TaskRowView::Init(Services::TaskService& taskService,
                       const Settings::SettingsService& settingsService) {
    _taskService = &taskService;
    _settingsService = &settingsService;
}

void TaskRowView::Awake() {
    _parts.enabledButton->OnClick.AddListener([this] { OnButtonClicked(); });
}

void TaskRowView::OnEnable() {
    _statusUpdated =
        _taskService->OnCurrentTasksStatusUpdated.Subscribe([this] { UpdateDynamicParameters(); });
    // Status events raised while the row was disabled did not reach it, so it catches up here.
    UpdateDynamicParameters();
}

void TaskRowView::OnDisable() {
    _statusUpdated = {};
}

Services::ActiveTask* TaskRowView::Task() const {
    return _task.has_value() ? _task->Find(*_taskService) : nullptr;
}

void TaskRowView::SetSettings(const Services::ActiveTask& activeTask) {
    const TaskRef task = TaskRef::Of(activeTask);
    // An empty optional never equals a value, so the first call always goes on to fill the row.
    if (_task == task) {
        return;
    }
    _task = task;
    UpdateMainParameters();
    UpdateDynamicParameters();
}

void TaskRowView::UpdateMainParameters() {
    const Services::ActiveTask* task = Task();
    if (task == nullptr) {
        return;
    }
    _parts.descriptionText->SetText(TaskTexts::Description(task->Settings(), *_settingsService));
    _parts.rewardText->SetText(TaskTexts::Reward(task->Settings()));
}

void TaskRowView::UpdateDynamicParameters() {
    const Services::ActiveTask* task = Task();
    if (task == nullptr) {
        // The task is no longer active: the row keeps its last texts until it is given another
        // task or hidden.
        return;
    }
    const bool finished = TaskTexts::IsFinished(*task);
    _parts.progressText->SetText(TaskTexts::Progress(*task));
    _parts.progressBar->SetFillAmount(TaskTexts::Fill(*task));
    // The two flags are opposites, so one button replaces the other.
    _parts.enabledButton->GetGameObject().SetActive(finished);
    _parts.disabledButton->GetGameObject().SetActive(!finished);
}

void TaskRowView::OnButtonClicked() {
    if (_task.has_value()) {
        // A copy, so the ids stay fixed even if the claim leads back into SetSettings and changes
        // _task meanwhile.
        const TaskRef task = *_task;
        _taskService->GetReward(task.branchId, task.id);
    }
}

}  // namespace Views
