// SpriteCache: the file of painted sprites, its checks, and stb's deflate and inflate.
#include "art/SpriteCache.h"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/ThirdPartyWarnings.h"

// Keeps compressed pictures in a map and moves them to and from one file: a fixed header, a table
// with one row per picture, then the compressed bytes of the pictures in the same order as the
// rows. Reading checks the header and the whole table before anything is kept, but leaves each
// picture's hash to be checked when that picture is loaded. Storing a picture compresses it and
// hashes the result; loading goes the other way. Read and Write must agree on the order and width
// of every field.
THIRD_PARTY_WARNINGS_OFF
// Private copies (static functions), apart from the PNG files' own in the backends.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>
THIRD_PARTY_WARNINGS_ON

namespace Art {

namespace {

constexpr std::string_view MAGIC = "OHSPRITE";
// Read accepts only this exact number. Change it whenever the file's layout changes, so that files
// in the old layout read as empty instead of being misparsed.
constexpr std::uint32_t FORMAT = 1;
// The most a one-byte length can hold. A name of 256 bytes would be written with length 0, which
// makes Read reject the whole file.
constexpr std::size_t MAX_NAME = 255;
// Put enforces the same limit that Read checks, so a count written here is one Read accepts.
constexpr std::uint32_t MAX_COUNT = 65535;
constexpr int DEFLATE_QUALITY = 5;  // stb's default for PNG files

std::uint64_t Hash(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a, 64 bits
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    return hash;
}

// The sides are widened before multiplying, so the product is not computed in int. Four bytes a
// pixel: 320 by 320 gives 409600.
std::size_t PixelBytes(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

// Little-endian numbers onto a byte list, and back with every read bounded by what is left.
class Writer {
public:
    // Lowest byte first: 320 in two bytes is 0x40, 0x01. Bits above the given width are dropped
    // silently, so callers must pass values that fit, as sides up to MAX_SIDE do in two bytes.
    void Number(std::uint64_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            text.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    }
    void Bytes(std::string_view bytes) { text.append(bytes); }
    std::string text;
};

// Holds only a view, and the pieces it hands out are views too, so the buffer must outlive both. A
// failed read consumes nothing.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _left(bytes) {}
    bool Number(std::uint64_t& value, int bytes) {
        if (_left.size() < static_cast<std::size_t>(bytes)) {
            return false;
        }
        value = 0;
        for (int i = 0; i < bytes; ++i) {
            // The step through uint8_t matters where char is signed: 0xF0 would otherwise widen
            // with all its upper bits set and spoil the bytes above it.
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(_left[i])) << (8 * i);
        }
        _left.remove_prefix(static_cast<std::size_t>(bytes));
        return true;
    }
    bool Bytes(std::string_view& out, std::uint64_t count) {
        if (_left.size() < count) {
            return false;
        }
        out = _left.substr(0, count);
        _left.remove_prefix(count);
        return true;
    }
    std::size_t Left() const { return _left.size(); }

private:
    std::string_view _left;
};

}  // namespace

// Each early return hands back the still empty cache under the wanted key, so a caller can go on
// to fill and write it. Entries are moved in only after the last check.
SpriteCache SpriteCache::Read(const std::filesystem::path& file, std::uint64_t key) {
    SpriteCache cache(key);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > MAX_FILE_BYTES) {
        return cache;
    }
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size())) ||
        stream.peek() != std::ifstream::traits_type::eof()) {
        return cache;  // unreadable, or changed while read
    }
    Reader reader(bytes);
    std::string_view magic;
    std::uint64_t format = 0;
    std::uint64_t fileKey = 0;
    std::uint64_t count = 0;
    // The chain stops at the first failure, and its order is the order of the fields in the file.
    // An empty file gets this far and fails on the magic.
    if (!reader.Bytes(magic, MAGIC.size()) || magic != MAGIC || !reader.Number(format, 4) ||
        format != FORMAT || !reader.Number(fileKey, 8) || fileKey != key ||
        !reader.Number(count, 4) || count > MAX_COUNT) {
        return cache;
    }
    // The table first, every field checked; the pictures' bytes must then fill the rest of
    // the file exactly.
    std::map<std::string, Entry> entries;
    // Remembers the rows in file order, since the map sorts by name and the bytes follow the rows.
    // The pointers stay valid because std::map does not move its nodes on insertion.
    std::vector<std::pair<Entry*, std::uint64_t>> sizes;
    std::uint64_t packedTotal = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint64_t nameLength = 0;
        std::string_view name;
        std::uint64_t width = 0;
        std::uint64_t height = 0;
        std::uint64_t check = 0;
        std::uint64_t packed = 0;
        if (!reader.Number(nameLength, 1) || nameLength == 0 || !reader.Bytes(name, nameLength) ||
            !reader.Number(width, 2) || !reader.Number(height, 2) || !reader.Number(check, 8) ||
            !reader.Number(packed, 4) || width == 0 || height == 0 ||
            width > static_cast<std::uint64_t>(MAX_SIDE) ||
            height > static_cast<std::uint64_t>(MAX_SIDE) || packed > bytes.size()) {
            return cache;
        }
        const auto [slot, added] = entries.try_emplace(std::string(name));
        if (!added) {
            return cache;  // a name twice: not a file this cache wrote
        }
        slot->second.width = static_cast<int>(width);
        slot->second.height = static_cast<int>(height);
        slot->second.check = check;
        sizes.emplace_back(&slot->second, packed);
        // The sum cannot overflow: at most 65535 rows, each no larger than the file, which is
        // capped at 64 MiB.
        packedTotal += packed;
    }
    // Equality rules out both missing and trailing bytes. It also means the reads in the next loop
    // cannot run short, which is why their result is not looked at.
    if (packedTotal != reader.Left()) {
        return cache;
    }
    for (auto& [entry, packed] : sizes) {
        std::string_view data;
        reader.Bytes(data, packed);
        entry->packed.assign(data.begin(), data.end());
    }
    cache._entries = std::move(entries);
    return cache;
}

bool SpriteCache::Write(const std::filesystem::path& file) const {
    Writer writer;
    writer.Bytes(MAGIC);
    writer.Number(FORMAT, 4);
    writer.Number(_key, 8);
    writer.Number(_entries.size(), 4);
    for (const auto& [name, entry] : _entries) {
        writer.Number(name.size(), 1);
        writer.Bytes(name);
        writer.Number(static_cast<std::uint64_t>(entry.width), 2);
        writer.Number(static_cast<std::uint64_t>(entry.height), 2);
        writer.Number(entry.check, 8);
        writer.Number(entry.packed.size(), 4);
    }
    // A second pass over the same unchanged map, so the bytes come in the same order as the rows
    // above.
    for (const auto& [name, entry] : _entries) {
        writer.Bytes({reinterpret_cast<const char*>(entry.packed.data()), entry.packed.size()});
    }
    // Beside the target, so the rename stays within one folder and need not copy across volumes.
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::error_code error;
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream.write(writer.text.data(), static_cast<std::streamsize>(writer.text.size()));
        // Closed before the test because closing flushes, and a full disk may show only then. The
        // same test catches a file that never opened. Windows also refuses to rename a file still
        // open this way.
        stream.close();
        if (!stream) {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::optional<Engine::Image> SpriteCache::Load(const std::string& name) const {
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        return std::nullopt;
    }
    const Entry& entry = found->second;
    // The hash covers the compressed bytes, so damage is found before inflating. The size test
    // guards the narrowing to int that stb's interface needs.
    if (Hash(entry.packed) != entry.check ||
        entry.packed.size() > static_cast<std::size_t>(INT32_MAX)) {
        return std::nullopt;
    }
    Engine::Image image(entry.width, entry.height);
    std::vector<std::uint8_t>& pixels = image.Pixels();
    // Inflates straight into the image. stb is given the buffer's size and fails rather than write
    // past it; a result that is too short is refused below, so no picture comes back partly
    // filled.
    const int length = stbi_zlib_decode_buffer(
        reinterpret_cast<char*>(pixels.data()), static_cast<int>(pixels.size()),
        reinterpret_cast<const char*>(entry.packed.data()), static_cast<int>(entry.packed.size()));
    if (length < 0 || static_cast<std::size_t>(length) != PixelBytes(entry.width, entry.height)) {
        return std::nullopt;
    }
    return image;
}

void SpriteCache::Put(const std::string& name, const Engine::Image& image) {
    // A full cache refuses only new names; a name already held can still be replaced.
    if (image.Empty() || image.Width() > MAX_SIDE || image.Height() > MAX_SIDE || name.empty() ||
        name.size() > MAX_NAME || (!Has(name) && _entries.size() >= MAX_COUNT)) {
        return;  // not kept: painted again next time
    }
    // stb's signature lacks const but it only reads the pixels, hence the cast below.
    int length = 0;
    unsigned char* packed =
        stbi_zlib_compress(const_cast<unsigned char*>(image.Pixels().data()),
                           static_cast<int>(image.Pixels().size()), &length, DEFLATE_QUALITY);
    if (packed == nullptr) {
        return;
    }
    Entry entry{image.Width(), image.Height(), 0, {packed, packed + length}};
    // stb allocated the buffer, so it is released with stb's own macro, after the entry has copied
    // the bytes.
    STBIW_FREE(packed);
    entry.check = Hash(entry.packed);
    _entries[name] = std::move(entry);
}

}  // namespace Art
