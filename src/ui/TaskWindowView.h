// The task window: every active task as a row with its progress and claim button. It has a
// fixed pool of rows, as many as tasks can be active at once; shown and closed through the
// interface service.
#pragma once

#include <vector>

#include "core/Subscription.h"
#include "ui/WindowView.h"

namespace Engine {
class GameObject;
}
namespace Services {
class TaskService;
}
namespace Settings {
class SettingsService;
}

namespace Views {

class TaskRowView;

class TaskWindowView final : public WindowView {
public:
    // Collects the rows under `tasksHolder`, in scene order, and follows the tasks.
    void Init(Engine::GameObject& tasksHolder, Services::TaskService& taskService,
              const Settings::SettingsService& settingsService);

    void RefreshTasks();  // row i shows active task i; the rest are hidden

    const std::vector<TaskRowView*>& Rows() const { return _views; }

private:
    std::vector<TaskRowView*> _views;
    Services::TaskService* _taskService = nullptr;
    Core::Subscription _statusUpdated;
};

}  // namespace Views
