// Writes a typed graph as one MS-NRBF stream in the shapes .NET's BinaryFormatter produces:
// the root first, every other class instance and array as its own record in the order it
// was first referenced, strings and value types inline where first used, a full class
// record the first time a class is met and ClassWithId after, one BinaryLibrary per
// assembly right before the first record that needs it, and runs of nulls coded as runs.
#pragma once

#include <cstdint>
#include <vector>

#include "persistence/NrbfGraph.h"

namespace Persistence {

class NrbfWriter {
public:
    // The stream for `graph`, from its root. Object ids follow the numbering .NET gives
    // them, so a graph read from a .NET file is written back byte for byte. Throws
    // std::logic_error when the graph contradicts itself (a value that does not fit
    // its member type, an index out of range).
    static std::vector<std::uint8_t> Write(const NrbfGraph& graph);
};

}  // namespace Persistence
