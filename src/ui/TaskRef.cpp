// TaskRef: an active task named by branch and id.
#include "ui/TaskRef.h"

#include "services/ActiveTask.h"
#include "services/TaskService.h"

namespace Views {

TaskRef TaskRef::Of(const Services::ActiveTask& task) {
    return {task.Settings().BranchId, task.Settings().Id};
}

Services::ActiveTask* TaskRef::Find(const Services::TaskService& tasks) const {
    for (const auto& task : tasks.CurrentTasks()) {
        if (Of(*task) == *this) {
            return task.get();
        }
    }
    return nullptr;
}

}  // namespace Views
