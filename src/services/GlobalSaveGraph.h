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

    // Writes under `libraryName`; reads files of any library name. The class layouts and
    // their long generic names are made once here, not for every save.
    explicit GlobalSaveGraph(std::string_view libraryName = LIBRARY_NAME);
    ~GlobalSaveGraph();
    GlobalSaveGraph(const GlobalSaveGraph&) = delete;
    GlobalSaveGraph& operator=(const GlobalSaveGraph&) = delete;

    // The graph of `save`. Lists get the capacity and dictionaries the version and bucket
    // count that adding their items one by one gives in .NET, so a record built that way
    // there is written byte for byte as .NET writes it.
    Persistence::NrbfGraph ToGraph(const Entities::GlobalSave& save) const;
    ReadResult FromGraph(const Persistence::NrbfGraph& graph) const;

    // The save file's bytes for `save`, and a record from a file's bytes.
    std::vector<std::uint8_t> Write(const Entities::GlobalSave& save) const;
    ReadResult Read(std::span<const std::uint8_t> bytes) const;

    struct Shapes;  // the prebuilt layouts; defined with the code that uses them

private:
    std::unique_ptr<const Shapes> _shapes;
};

}  // namespace Services
