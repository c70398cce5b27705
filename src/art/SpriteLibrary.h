// Every sprite of the game by name: resource and currency icons, boost and ability icons,
// planets open and closed, ships, effects, the hotspot and the stars. Each is drawn the first
// time it is asked for and kept; the same name gives the same pixels on every start. The
// names are those of SpriteNames. Given a file to keep them in, pictures painted once are read
// back from it on later starts instead of painted again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "art/SpriteCache.h"
#include "art/SpriteRecipe.h"
#include "engine/Image.h"

namespace Art {

class SpriteLibrary {
public:
    static constexpr int DEFAULT_PLANET_COUNT = 12;
    static constexpr int ICON_SIZE = 128;
    static constexpr int PLANET_SIZE = 256;
    static constexpr int HULL_SIZE = 320;
    static constexpr int CARGO_SIZE = 128;
    // Bumped when pictures change for a reason outside src/art (a change to any file there
    // changes the kept pictures' key by itself).
    static constexpr std::uint32_t ART_VERSION = 1;

    // The catalogue with planets 0 .. planetCount - 1 (at least one).
    explicit SpriteLibrary(int planetCount = DEFAULT_PLANET_COUNT);

    // Every name, in catalogue order.
    const std::vector<std::string>& Names() const { return _names; }
    bool Has(const std::string& name) const;
    // The sprite, drawn on first use; nullptr for an unknown name.
    const Engine::Image* Find(const std::string& name);
    // The sprite; throws std::out_of_range for an unknown name.
    const Engine::Image& Get(const std::string& name);
    // Draws everything not drawn yet (for a loading screen that wants it all up front).
    void DrawAll();
    // Draws up to `count` sprites not drawn yet, in catalogue order, and returns how many are
    // still left: a loading screen can spread the work over frames.
    std::size_t DrawNext(std::size_t count);
    // Frees a drawn sprite's pixels (once its texture is uploaded, say); it is drawn again,
    // identically, if asked for later. Unknown names are ignored.
    void Forget(const std::string& name);
    // How many sprites are drawn and held right now.
    std::size_t DrawnCount() const;
    // How many sprites this library has painted (rather than read back from its kept file).
    std::size_t PaintedCount() const { return _painted; }

    // What the kept pictures are painted by: the art's version, its sources and the names.
    std::uint64_t CacheKey() const;
    // Reads pictures from `file` (at the first one asked for; a damaged or stale file holds
    // none) and keeps there too the ones painted from now on, once StoreNext and WriteKept
    // have run.
    void KeepIn(std::filesystem::path file);
    // Compresses up to `count` of the pictures painted since for the kept file and returns
    // how many are still to compress.
    std::size_t StoreNext(std::size_t count);
    // Writes the kept file when it lacks what StoreNext compressed or holds pictures that
    // failed their check; true when it was written.
    bool WriteKept();
    // Whether everything painted so far is in the kept file.
    bool AllKept() const { return _unstored.empty() && !_keptChanged; }

private:
    struct Entry {
        SpriteRecipe recipe;
        std::unique_ptr<Engine::Image> image;
    };

    void Add(std::vector<SpriteRecipe> recipes);
    SpriteCache& Kept();  // read at first use

    std::vector<std::string> _names;
    std::map<std::string, Entry> _entries;
    std::size_t _painted = 0;
    std::filesystem::path _keptFile;  // empty: nothing is kept between runs
    SpriteCache _kept{0};
    bool _keptRead = false;
    std::vector<std::string> _unstored;  // painted, not yet compressed into _kept
    bool _keptChanged = false;
};

}  // namespace Art
