// Which active task a card or a row shows: its branch and its id, never the task's address. A
// claimed task is freed, so whoever shows one looks it up again each time it uses it.
#pragma once

#include <cstdint>
#include <optional>

namespace Services {
class ActiveTask;
class TaskService;
}  // namespace Services

namespace Views {

struct TaskRef {
    int32_t branchId = 0;
    int32_t id = 0;

    bool operator==(const TaskRef&) const = default;

    static TaskRef Of(const Services::ActiveTask& task);
    // The active task it names; null once the task has been claimed.
    Services::ActiveTask* Find(const Services::TaskService& tasks) const;
};

}  // namespace Views
