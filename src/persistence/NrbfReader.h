// Reads one MS-NRBF stream into a typed graph, or rejects it with a reason and the byte
// offset of the record at fault. Every length is checked against the bytes left before it
// is used, counts and nesting have limits, and nothing is read past the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "persistence/NrbfGraph.h"

namespace Persistence {

class NrbfReader {
public:
    // Bounds that a well-formed but hostile stream cannot exceed. The defaults are far
    // above what a save file needs (a full game is a few hundred objects).
    struct Limits {
        std::size_t maxObjects = 100'000;
        std::size_t maxValues = 1'000'000;  // members and elements of all objects together
        std::size_t maxArrayLength = 1'000'000;
        std::size_t maxMembers = 4'096;  // per class
        std::size_t maxDepth = 32;       // records nested inside a record's values
        std::size_t maxRank = 32;        // dimensions of one array
    };

    struct Result {
        bool ok = false;
        NrbfGraph graph;         // when ok
        std::string error;       // when not ok: what was wrong
        std::size_t offset = 0;  // when not ok: where the record at fault starts
    };

    static Result Read(std::span<const std::uint8_t> bytes);  // with the default limits
    static Result Read(std::span<const std::uint8_t> bytes, const Limits& limits);
};

}  // namespace Persistence
