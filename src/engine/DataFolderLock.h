// One game per data folder: an advisory lock on a file in the folder, held for as long as this
// object lives. A second copy of the game on the same folder finds it taken and steps aside, so
// that its quit save cannot overwrite the first copy's progress. The lock goes with the
// process: a copy that crashes or is killed leaves no stale lock behind.
#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "game.lock";

    enum class State {
        Held,    // this copy has the folder
        Taken,   // another copy holds it
        Failed,  // the lock file could not be opened (an unwritable folder): nothing is held
    };

    // Tries once, without waiting, to lock FILE_NAME in `folder` (the file is created when
    // missing; the folder must exist).
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    State GetState() const { return _state; }
    // Why the lock is not held (Taken or Failed); empty when it is.
    const std::string& Error() const { return _error; }

private:
    int _fd = -1;
    State _state = State::Failed;
    std::string _error;
};

}  // namespace Engine
