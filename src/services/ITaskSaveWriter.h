// What the save service needs of the task service before every write: copy the active tasks
// into the record.
#pragma once

namespace Services {

class ITaskSaveWriter {
public:
    virtual ~ITaskSaveWriter() = default;
    virtual void WriteCurrenTaskToSave() = 0;
};

}  // namespace Services
