// The save file's operations on POSIX files.
#include "persistence/PosixFileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Persistence {

namespace {

// Carries out file operations through POSIX calls and reports failure as a result plus a readable
// text. Reason builds that text from errno, so it has to run right after the failed call, before
// another call can change the value. Read and WriteDurably hold their file in a Descriptor, which
// closes it on each early return. Durability is split in two: WriteDurably flushes a file's
// contents, while SyncFolder flushes the folder entries that creating, renaming or removing a file
// changes.
std::string Reason(const char* action, const std::string& path) {
    return fmt::format("{} {}: {}", action, path, std::strerror(errno));
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    // A copy would close the same number twice, the second time perhaps on a file opened since.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    // Closes now, reporting the result (a delayed write error can surface here).
    bool Close() {
        // Forgets the number before closing, so the destructor does not close it again. Needs a
        // descriptor that is still open.
        const int fd = _fd;
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

}  // namespace

// Also false when the path cannot be examined, for instance for lack of permission; Locate tells
// that case apart.
bool PosixFileStore::Exists(const std::string& path) const {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

IFileStore::Presence PosixFileStore::Locate(const std::string& path, std::string& error) const {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) {
        return Presence::Present;
    }
    // ENOTDIR means that a part of the path is no folder, so nothing can exist there. Other
    // failures leave the question open, and only they fill `error`.
    if (errno == ENOENT || errno == ENOTDIR) {
        return Presence::Absent;
    }
    error = Reason("cannot look for", path);
    return Presence::Unknown;
}

bool PosixFileStore::Read(const std::string& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes, std::string& error) const {
    // Without waiting: opening a pipe (or a device) for reading would block until a writer
    // comes; it is then refused below as no regular file. Reading a regular file never waits.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.Get() < 0) {
        error = Reason("cannot open", path);
        return false;
    }
    struct stat info {};
    // Asks the open descriptor and not the path, so the file checked here is the one read below
    // even if the path is renamed meanwhile.
    if (::fstat(file.Get(), &info) != 0) {
        error = Reason("cannot inspect", path);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = fmt::format("{} is not a regular file", path);
        return false;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        error = fmt::format("{} holds {} bytes, more than the {} a save may have", path,
                            static_cast<std::uint64_t>(info.st_size), maxBytes);
        return false;
    }
    // The size is only a hint: the file is read to its end, never past `maxBytes`.
    bytes.assign(static_cast<std::size_t>(info.st_size), 0);
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            // A full buffer does not prove the end of the file. A 100-byte file fills its 100
            // bytes, the buffer grows to 4196, the next read gives 0 and the result is cut back to
            // 100. If 100 is also the limit, one byte is read into `probe` instead, so `bytes`
            // never exceeds `maxBytes`.
            if (bytes.size() >= maxBytes) {
                std::uint8_t probe = 0;
                const ssize_t more = ::read(file.Get(), &probe, 1);
                if (more > 0) {
                    error =
                        fmt::format("{} grew past the {} bytes a save may have", path, maxBytes);
                    return false;
                }
                break;
            }
            bytes.resize(std::min(maxBytes, bytes.size() + 4096));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Reason("cannot read", path);
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return true;
}

bool PosixFileStore::WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes,
                                  std::string& error) {
    // Empties an existing file at once, so a later failure can leave a short file under this path.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        error = Reason("cannot create", path);
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = Reason("cannot write", path);
            return false;
        }
        written += static_cast<std::size_t>(put);
    }
    // A successful write may have reached only the system's cache; the contents count as stored
    // once this returns without error.
    if (::fsync(file.Get()) != 0) {
        error = Reason("cannot flush", path);
        return false;
    }
    if (!file.Close()) {
        error = Reason("cannot close", path);
        return false;
    }
    return true;
}

bool PosixFileStore::Rename(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = Reason("cannot rename", from + " to " + to);
        return false;
    }
    return true;
}

bool PosixFileStore::Remove(const std::string& path, std::string& error) {
    // A file that is already gone counts as removed, so the call can be repeated.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = Reason("cannot remove", path);
        return false;
    }
    return true;
}

bool PosixFileStore::SyncFolder(const std::string& folder, std::string& error) {
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() < 0) {
        error = Reason("cannot open the folder", folder);
        return false;
    }
    // Some file systems cannot flush a folder; the renames are as durable as they get there.
    if (::fsync(directory.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = Reason("cannot flush the folder", folder);
        return false;
    }
    return true;
}

}  // namespace Persistence
