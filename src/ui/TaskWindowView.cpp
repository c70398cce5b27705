// TaskWindowView: the rows of the active tasks.
#include "ui/TaskWindowView.h"

#include "engine/GameObject.h"
#include "services/ActiveTask.h"
#include "services/TaskService.h"
#include "ui/TaskRowView.h"

namespace Views {

// Maps the task list onto a fixed set of rows by position. Init hands every row its services
// before it subscribes and refreshes, because a refresh makes the rows use them.
void TaskWindowView::Init(Engine::GameObject& tasksHolder, Services::TaskService& taskService,
                          const Settings::SettingsService& settingsService) {
    _taskService = &taskService;
    _views.clear();
    tasksHolder.GetComponentsInChildren(_views, true);
    for (TaskRowView* row : _views) {
        row->Init(taskService, settingsService);
    }
    _statusUpdated = taskService.OnCurrentTasksStatusUpdated.Subscribe([this] { RefreshTasks(); });
    RefreshTasks();
}

void TaskWindowView::RefreshTasks() {
    const auto& tasks = _taskService->CurrentTasks();
    for (std::size_t i = 0; i < _views.size(); ++i) {
        Engine::GameObject& row = _views[i]->GetGameObject();
        if (i < tasks.size()) {
            // The task is set before the row is activated, so the row wakes with its new content.
            // With 5 rows and 3 tasks, rows 0 to 2 show and rows 3 and 4 hide.
            _views[i]->SetSettings(*tasks[i]);
            row.SetActive(true);
        } else {
            row.SetActive(false);
        }
    }
}

}  // namespace Views
