// Test helpers for the save codec: a byte builder for hand-made MS-NRBF streams, and the
// peer-written sample files kept in tests/data/nrbf.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace NrbfTest {

// Appends the pieces of a stream in the format's byte order.
class Bytes {
public:
    Bytes& U8(std::uint8_t value) {
        data.push_back(value);
        return *this;
    }
    Bytes& I32(std::int32_t value) {
        const auto bits = static_cast<std::uint32_t>(value);
        for (int i = 0; i < 4; ++i) {
            data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
        return *this;
    }
    Bytes& I64(std::int64_t value) {
        const auto bits = static_cast<std::uint64_t>(value);
        for (int i = 0; i < 8; ++i) {
            data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
        return *this;
    }
    // A LengthPrefixedString (7-bit varint byte count, then the bytes).
    Bytes& Lps(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        do {
            const auto part = static_cast<std::uint8_t>(length & 0x7F);
            length >>= 7;
            data.push_back(length != 0 ? static_cast<std::uint8_t>(part | 0x80) : part);
        } while (length != 0);
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& Raw(std::initializer_list<std::uint8_t> bytes) {
        data.insert(data.end(), bytes);
        return *this;
    }
    // SerializedStreamHeader with the given root id, version 1.0.
    Bytes& Header(std::int32_t rootId) { return U8(0).I32(rootId).I32(-1).I32(1).I32(0); }
    Bytes& End() { return U8(11); }

    std::vector<std::uint8_t> data;
};

inline std::string DataPath(std::string_view name) {
    return std::string(OH_TEST_DATA_DIR) + "/nrbf/" + std::string(name);
}

inline std::vector<std::uint8_t> ReadDataFile(std::string_view name) {
    std::ifstream in(DataPath(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The files written by the .NET peer (tests/interop/NrbfPeer.cs) under its own assembly
// name, and one written by the same source built under another name.
inline const std::vector<std::string>& PeerFiles() {
    static const std::vector<std::string> files = {
        "newgame.save", "sample.save", "large.save",  "extremes.save",
        "emptied.save", "spare.save",  "shared.save", "other-assembly.save"};
    return files;
}

}  // namespace NrbfTest
