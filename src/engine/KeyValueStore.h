// A small persistent store of 32-bit integers by key (sound switches and the like), kept in one
// file in the data folder and rewritten atomically on every change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

class KeyValueStore {
public:
    // The file's name in the data folder.
    static constexpr const char* FILE_NAME = "preferences.kv";

    // Reads `file` when it exists; a missing or unreadable file starts an empty store.
    explicit KeyValueStore(std::filesystem::path file);

    bool HasKey(std::string_view key) const;
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    // Stores the value and writes the file; false when the key cannot be stored (empty or
    // holding a line break) or the file could not be written (the value is kept in memory).
    bool SetInt(std::string_view key, std::int32_t value);
    // Removes the key and writes the file; false only when writing failed.
    bool DeleteKey(std::string_view key);

    const std::filesystem::path& File() const { return _file; }
    // Called after every successful write (a browser build flushes its storage there).
    void SetAfterWrite(std::function<void()> afterWrite) { _afterWrite = std::move(afterWrite); }

private:
    void Load();
    bool Save() const;
    std::vector<std::pair<std::string, std::int32_t>>::const_iterator Find(
        std::string_view key) const;

    std::filesystem::path _file;
    std::function<void()> _afterWrite;
    std::vector<std::pair<std::string, std::int32_t>> _entries;  // in the order keys arrived
};

}  // namespace Engine
