// Where the save record is kept between runs: the save file in the game, memory in tests.
#pragma once

#include <memory>
#include <string>

#include "entities/GlobalSave.h"

namespace Services {

class ISaveStorage {
public:
    enum class LoadStatus {
        Loaded,  // a record was read
        NoSave,  // nothing stored yet: a first launch
        Failed,  // something is stored but could not be read; the storage keeps it aside
    };

    struct LoadResult {
        LoadStatus Status = LoadStatus::NoSave;
        std::unique_ptr<Entities::GlobalSave> Save;  // set only when Loaded
        std::string Reason;                          // why it Failed, for the log
    };

    virtual ~ISaveStorage() = default;

    virtual LoadResult Load() = 0;
    // Writes `save`; false when it could not be written (the old save is then still there).
    virtual bool Store(const Entities::GlobalSave& save) = 0;
    // Where the record is kept, for the log and the debug tools (the save file's path).
    virtual std::string Location() const { return {}; }
};

}  // namespace Services
