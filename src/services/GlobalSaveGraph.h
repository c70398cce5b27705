// The save record as the object graph of the save file: built in the shapes .NET's
// BinaryFormatter gives these classes (List`1 with its backing array, Dictionary`2 with its
// comparer and pairs), and read back accepting only the classes, members and member types
// the record has, whatever assembly name the file gives them.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "entities/GlobalSave.h"
#include "persistence/NrbfGraph.h"

namespace Services {

class GlobalSaveGraph {
public:
    // The library the game's classes are recorded under.
    static constexpr std::string_view LIBRARY_NAME =
        "OrbitalHaul, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

    struct ReadResult {
        std::unique_ptr<Entities::GlobalSave> Save;  // null when the graph is not a record
        std::string Error;                           // why not
    };

    // The graph of `save`. Lists get the capacity and dictionaries the version and bucket
    // count that adding their items one by one gives in .NET, so a record built that way
    // there is written byte for byte as .NET writes it.
    static Persistence::NrbfGraph ToGraph(const Entities::GlobalSave& save,
                                          std::string_view libraryName = LIBRARY_NAME);
    static ReadResult FromGraph(const Persistence::NrbfGraph& graph);

    // The save file's bytes for `save`, and a record from a file's bytes.
    static std::vector<std::uint8_t> Write(const Entities::GlobalSave& save);
    static ReadResult Read(std::span<const std::uint8_t> bytes);
};

}  // namespace Services
