// The few file operations the save file needs, behind an interface: the game uses the
// platform's files, tests inject failing disks and crashes, and a browser build can make
// every write durable its own way (SyncFolder is where it copies its files out).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Persistence {

class IFileStore {
public:
    virtual ~IFileStore() = default;

    enum class Presence { Absent, Present, Unknown };

    virtual bool Exists(const std::string& path) const = 0;
    // Whether `path` is there; Unknown, with the reason in `error`, when that cannot be told (a
    // folder the process may not look into). A store with no such fault answers by Exists.
    virtual Presence Locate(const std::string& path, std::string& error) const {
        error.clear();
        return Exists(path) ? Presence::Present : Presence::Absent;
    }
    // The whole file; false, with the reason in `error`, when it cannot be read, is no regular
    // file (a folder, a pipe: never waited on) or holds more than `maxBytes`.
    virtual bool Read(const std::string& path, std::size_t maxBytes,
                      std::vector<std::uint8_t>& bytes, std::string& error) const = 0;
    // Creates or replaces `path` with `bytes`, flushed to the device before it returns.
    virtual bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes,
                              std::string& error) = 0;
    // Moves `from` over `to` in one step, replacing `to` when it exists.
    virtual bool Rename(const std::string& from, const std::string& to, std::string& error) = 0;
    // Deletes `path`; true when it is gone (or was never there).
    virtual bool Remove(const std::string& path, std::string& error) = 0;
    // Makes the latest renames and writes in `folder` durable.
    virtual bool SyncFolder(const std::string& folder, std::string& error) = 0;
};

}  // namespace Persistence
