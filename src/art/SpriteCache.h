// Painted sprites kept between runs: one file in the data folder holding each picture's size
// and its pixels compressed, under a key that names the art they were painted by. The file
// comes from outside the program: a missing, truncated or damaged file, or one written under
// another key, reads as an empty cache (or loses only the damaged pictures), never as wrong
// pixels, and nothing read from it is trusted before it is checked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace Art {

class SpriteCache {
public:
    // The largest picture side and file the cache accepts; the catalogue stays far below.
    static constexpr int MAX_SIDE = 4096;
    static constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;

    explicit SpriteCache(std::uint64_t key) : _key(key) {}

    // The pictures `file` holds for `key`; empty when the file is missing, unreadable, written
    // under another key or malformed anywhere in its table.
    static SpriteCache Read(const std::filesystem::path& file, std::uint64_t key);
    // Writes every picture held to `file` through a temporary file renamed over it, so a
    // reader finds the old file or the new one whole; false when it could not be written.
    bool Write(const std::filesystem::path& file) const;

    std::uint64_t Key() const { return _key; }
    bool Has(const std::string& name) const { return _entries.contains(name); }
    std::size_t Count() const { return _entries.size(); }
    // The pixels held for `name`; nothing when none are held or they fail their check.
    std::optional<Engine::Image> Load(const std::string& name) const;
    // Holds `image` (compressed now) under `name`, replacing what was held.
    void Put(const std::string& name, const Engine::Image& image);
    // Drops what is held for `name` (a picture that failed its check).
    void Drop(const std::string& name) { _entries.erase(name); }

private:
    struct Entry {
        int width = 0;
        int height = 0;
        std::uint64_t check = 0;  // a hash of `packed`
        std::vector<std::uint8_t> packed;
    };

    std::uint64_t _key;
    std::map<std::string, Entry> _entries;
};

}  // namespace Art
