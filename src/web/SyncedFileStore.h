// The save file's operations in a browser: the page's own files, and after each write is
// made durable (the folder synced after the rename) the browser's storage is flushed too.
#pragma once

#include "persistence/PosixFileStore.h"

namespace Web {

class BrowserStorage;

class SyncedFileStore final : public Persistence::IFileStore {
public:
    explicit SyncedFileStore(BrowserStorage& storage) : _storage(storage) {}

    bool Exists(const std::string& path) const override { return _files.Exists(path); }
    bool Read(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
              std::string& error) const override;
    bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error) override;
    bool Rename(const std::string& from, const std::string& to, std::string& error) override;
    bool Remove(const std::string& path, std::string& error) override;
    // Syncs the folder, then flushes the browser's storage.
    bool SyncFolder(const std::string& folder, std::string& error) override;

private:
    Persistence::PosixFileStore _files;
    BrowserStorage& _storage;
};

}  // namespace Web
