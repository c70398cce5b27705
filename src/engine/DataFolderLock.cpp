// DataFolderLock: flock on a file of the data folder, taken without waiting.
#include "engine/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FILE_NAME;
    _fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (_fd < 0) {
        _error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return;
    }
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(_fd);
        _fd = -1;
        if (reason == EWOULDBLOCK) {
            _state = State::Taken;
            _error = "another copy of the game is using the data folder " + folder.string();
        } else {
            _error = "cannot lock " + file.string() + ": " + std::strerror(reason);
        }
        return;
    }
    _state = State::Held;
}

DataFolderLock::~DataFolderLock() {
    if (_fd >= 0) {
        ::close(_fd);  // closing the only descriptor releases the lock
    }
}

}  // namespace Engine
