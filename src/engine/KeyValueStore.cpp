// KeyValueStore: one "value key" pair per line; written to a temporary file, flushed to disk
// and renamed over the old one, so a crash mid-write leaves the previous file intact.
#include "engine/KeyValueStore.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace Engine {

namespace {

// A file larger than this is not ours: it is ignored rather than read into memory.
constexpr std::uintmax_t MAX_FILE_BYTES = 1 << 20;

// Save gives each entry one line, so a key holding a line break would come back as something else:
// key "a\n5 b" with value 1 would load as a=1 and b=5. Spaces are fine, because Load splits at the
// first one only.
bool ValidKey(std::string_view key) {
    return !key.empty() && key.find_first_of("\r\n") == std::string_view::npos;
}

// A single write may take only part of the text, so the loop goes on from the bytes already
// accepted. On false the file may hold a partial text; Save then deletes it.
bool WriteAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    Load();
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != _entries.end();
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const auto it = Find(key);
    return it == _entries.end() ? fallback : it->second;
}

// Memory changes first and the whole file is rewritten after it, even when the value is the same
// as before.
bool KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    if (!ValidKey(key)) {
        return false;
    }
    const auto it = Find(key);
    if (it == _entries.end()) {
        _entries.emplace_back(std::string(key), value);
    } else {
        // Find hands out a const iterator, so its offset is used to reach the writable entry.
        _entries[static_cast<std::size_t>(it - _entries.begin())].second = value;
    }
    return Save();
}

// An absent key counts as success and writes nothing. When Save fails, the key is gone from memory
// but stays in the file until a later save succeeds.
bool KeyValueStore::DeleteKey(std::string_view key) {
    const auto it = Find(key);
    if (it == _entries.end()) {
        return true;
    }
    _entries.erase(it);
    return Save();
}

// Lines that do not parse are skipped one by one, so a damaged line costs only its own entry.
void KeyValueStore::Load() {
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    if (error || size > MAX_FILE_BYTES) {
        return;
    }
    std::ifstream in(_file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // "<value> <key>": the key is the rest of the line, so it may hold spaces.
        const std::size_t space = line.find(' ');
        // The npos test has to come first: npos + 1 wraps to 0 and would pass the second test.
        // That one drops lines such as "5 ", which have no key.
        if (space == std::string::npos || space + 1 >= line.size()) {
            continue;
        }
        std::int32_t value = 0;
        const char* first = line.data();
        const char* last = line.data() + space;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        // The number must fill everything before the space: "12x key" stops early, and "3000000000
        // key" is out of range for 32 bits.
        if (ec != std::errc() || ptr != last) {
            continue;
        }
        const std::string_view key = std::string_view(line).substr(space + 1);
        if (!ValidKey(key)) {
            continue;
        }
        // When a key repeats, the last value wins but the entry keeps its first place.
        const auto it = Find(key);
        if (it == _entries.end()) {
            _entries.emplace_back(std::string(key), value);
        } else {
            _entries[static_cast<std::size_t>(it - _entries.begin())].second = value;
        }
    }
}

bool KeyValueStore::Save() const {
    std::string text;
    for (const auto& [key, value] : _entries) {
        text += std::to_string(value);
        text += ' ';
        text += key;
        text += '\n';
    }
    std::error_code error;
    if (_file.has_parent_path()) {
        std::filesystem::create_directories(_file.parent_path(), error);
    }
    // The temporary file sits beside the real one, so the rename stays within one folder and
    // replaces the old file in a single step.
    const std::filesystem::path temporary = _file.string() + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    // Closing stands apart from the line above so that it also runs after a failed write.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, _file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    // The rename itself lives in the folder: flush it too, or a power cut may undo it.
    const std::filesystem::path folder = _file.has_parent_path() ? _file.parent_path() : ".";
    const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    // Calling an empty std::function would throw.
    if (_afterWrite) {
        _afterWrite();
    }
    return true;
}

std::vector<std::pair<std::string, std::int32_t>>::const_iterator KeyValueStore::Find(
    std::string_view key) const {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->first == key) {
            return it;
        }
    }
    return _entries.end();
}

}  // namespace Engine
