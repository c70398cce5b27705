// The save file's operations on POSIX files (desktop, Android): writes are fsync'ed before
// they count, renames are atomic, and the folder is fsync'ed after a rename.
#pragma once

#include "persistence/IFileStore.h"

namespace Persistence {

class PosixFileStore final : public IFileStore {
public:
    bool Exists(const std::string& path) const override;
    Presence Locate(const std::string& path, std::string& error) const override;
    bool Read(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
              std::string& error) const override;
    bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool Remove(const std::string& path, std::string& error) override;
    bool SyncFolder(const std::string& folder, std::string& error) override;
};

}  // namespace Persistence
