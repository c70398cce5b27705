// SyncedFileStore: the POSIX store, and a flush of the browser's storage after each sync.
#include "web/SyncedFileStore.h"

#include "web/BrowserStorage.h"

namespace Web {

// Hands each file operation to the POSIX store unchanged; only SyncFolder also asks for the copy
// to the browser's storage. A write, rename or removal therefore starts no flush by itself, and a
// caller has to end its changes with SyncFolder.
bool SyncedFileStore::Read(const std::string& path, std::size_t maxBytes,
                           std::vector<std::uint8_t>& bytes, std::string& error) const {
    return _files.Read(path, maxBytes, bytes, error);
}

bool SyncedFileStore::WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes,
                                   std::string& error) {
    return _files.WriteDurably(path, bytes, error);
}

bool SyncedFileStore::Rename(const std::string& from, const std::string& to, std::string& error) {
    return _files.Rename(from, to, error);
}

bool SyncedFileStore::Remove(const std::string& path, std::string& error) {
    return _files.Remove(path, error);
}

bool SyncedFileStore::SyncFolder(const std::string& folder, std::string& error) {
    if (!_files.SyncFolder(folder, error)) {
        return false;
    }
    // Reached only once the folder has synced. Flush reports nothing back, so the result speaks
    // for the folder alone.
    _storage.Flush();
    return true;
}

}  // namespace Web
