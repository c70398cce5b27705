// SpriteLibrary: the table of every art group's recipes, drawn lazily.
#include "art/SpriteLibrary.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "art/AbilityIconArt.h"
#include "art/ArtSourceHash.h"
#include "art/BoostIconArt.h"
#include "art/EffectArt.h"
#include "art/PlanetArt.h"
#include "art/ResourceIconArt.h"
#include "art/ShipArt.h"
#include "art/StarArt.h"
#include "art/UiArt.h"

namespace Art {

// Collects the recipes of all art groups at construction and draws none of them. A picture is made
// when first asked for: from memory if held, else from the kept file if one is set, else by
// running its recipe. Painted pictures are queued by name, and later calls compress the queue in
// small steps and write the file, so the order is KeepIn, drawing, StoreNext, WriteKept. The
// catalogue is fixed from here on, and its names and their order are part of the key the kept file
// is read under. A planet count below 1 is taken as 1.
SpriteLibrary::SpriteLibrary(int planetCount) {
    Add(ResourceIconArt::Recipes(ICON_SIZE));
    Add(BoostIconArt::Recipes(ICON_SIZE));
    Add(AbilityIconArt::Recipes(ICON_SIZE));
    Add(PlanetArt::Recipes(planetCount < 1 ? 1 : planetCount, PLANET_SIZE));
    Add(ShipArt::Recipes(HULL_SIZE, CARGO_SIZE));
    Add(EffectArt::Recipes());
    Add(StarArt::Recipes());
    Add(UiArt::Recipes(ICON_SIZE));
}

// The first recipe with a name wins and later ones are skipped, so the order of the groups decides
// between duplicates.
void SpriteLibrary::Add(std::vector<SpriteRecipe> recipes) {
    for (SpriteRecipe& recipe : recipes) {
        if (_entries.count(recipe.name) != 0) {
            continue;
        }
        _names.push_back(recipe.name);
        // Copied before the recipe is moved into the entry, since the move takes the recipe's own
        // name with it.
        std::string name = recipe.name;
        _entries.emplace(std::move(name), Entry{std::move(recipe), nullptr});
    }
}

bool SpriteLibrary::Has(const std::string& name) const {
    return _entries.count(name) != 0;
}

// The pointer stays good until the sprite is forgotten or the library goes: drawing other sprites
// adds no entries and replaces no image already held.
const Engine::Image* SpriteLibrary::Find(const std::string& name) {
    const auto it = _entries.find(name);
    if (it == _entries.end()) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.image && !_keptFile.empty()) {
        // Load gives nothing both for a picture not held and for a damaged one; Has tells the two
        // apart, and only the damaged one is dropped.
        if (std::optional<Engine::Image> kept = Kept().Load(name)) {
            entry.image = std::make_unique<Engine::Image>(std::move(*kept));
        } else if (_kept.Has(name)) {
            _kept.Drop(name);  // damaged: painted below, and the file written again
            _keptChanged = true;
        }
    }
    if (!entry.image) {
        ++_painted;
        // Queued only when there is a file to keep it in. A sprite forgotten before it was stored
        // and then painted again is queued twice; the second Put just replaces the first.
        if (!_keptFile.empty()) {
            _unstored.push_back(name);
        }
        if (!entry.recipe.base.empty()) {
            // A derived sprite: its base is drawn (once) first. A base naming itself or a
            // missing base gives an empty image rather than a loop.
            const Engine::Image* base =
                entry.recipe.base == name ? nullptr : Find(entry.recipe.base);
            entry.image = std::make_unique<Engine::Image>(base != nullptr && entry.recipe.derive
                                                              ? entry.recipe.derive(*base)
                                                              : Engine::Image());
        } else {
            entry.image = std::make_unique<Engine::Image>(entry.recipe.draw ? entry.recipe.draw()
                                                                            : Engine::Image());
        }
    }
    return it->second.image.get();
}

const Engine::Image& SpriteLibrary::Get(const std::string& name) {
    const Engine::Image* image = Find(name);
    if (image == nullptr) {
        throw std::out_of_range("no sprite named " + name);
    }
    return *image;
}

void SpriteLibrary::DrawAll() {
    for (const std::string& name : _names) {
        Find(name);
    }
}

std::size_t SpriteLibrary::DrawNext(std::size_t count) {
    std::size_t left = 0;
    for (const std::string& name : _names) {
        if (_entries.at(name).image) {
            continue;
        }
        // With count 0 this only counts what is undrawn. With five undrawn and count 2 it returns
        // 3, or fewer if a base further down the list was drawn along with its derived sprite.
        // Forgotten sprites count as undrawn again.
        if (count > 0) {
            Find(name);
            --count;
        }
        // A derived sprite may have drawn its base along with it.
        left += _entries.at(name).image ? 0 : 1;
    }
    return left;
}

// Only the pixels go; the recipe stays, so the sprite can be made again. Pointers and references
// handed out for it are invalid afterwards.
void SpriteLibrary::Forget(const std::string& name) {
    const auto it = _entries.find(name);
    if (it != _entries.end()) {
        it->second.image.reset();
    }
}

std::uint64_t SpriteLibrary::CacheKey() const {
    std::uint64_t hash = 14695981039346656037ULL;  // FNV-1a, 64 bits
    const auto mix = [&hash](std::uint64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ULL;
        }
    };
    mix(ART_VERSION);
    mix(ART_SOURCE_HASH);
    for (const std::string& name : _names) {
        // The length goes in before the letters, so the names "ab", "c" and "a", "bc" give
        // different input to the hash.
        mix(name.size());
        for (const char letter : name) {
            // Through uint8_t, so a letter above 127 gives the same key whether char is signed or
            // not.
            mix(static_cast<std::uint8_t>(letter));
        }
    }
    return hash;
}

// Touches no disk: clearing the flag makes the next use of Kept read the new file. Pictures
// painted before this call are not queued for it, and an empty path turns keeping off.
void SpriteLibrary::KeepIn(std::filesystem::path file) {
    _keptFile = std::move(file);
    _keptRead = false;
    _unstored.clear();
    _keptChanged = false;
}

SpriteCache& SpriteLibrary::Kept() {
    if (!_keptRead) {
        // Set before reading, so a missing or rejected file is tried once and not again for every
        // sprite.
        _keptRead = true;
        _kept = SpriteCache::Read(_keptFile, CacheKey());
    }
    return _kept;
}

std::size_t SpriteLibrary::StoreNext(std::size_t count) {
    while (count > 0 && !_unstored.empty()) {
        // Taken from the back, newest first, and moved out before pop_back destroys the string.
        const std::string name = std::move(_unstored.back());
        _unstored.pop_back();
        // A sprite forgotten since is not painted again for this: it is kept next time.
        if (const Entry& entry = _entries.at(name); entry.image) {
            Kept().Put(name, *entry.image);
            _keptChanged = true;
            // Only a compressed picture uses up the count; forgotten ones leave the queue for
            // free.
            --count;
        }
    }
    return _unstored.size();
}

bool SpriteLibrary::WriteKept() {
    // A damaged picture dropped by Find is enough to cause a write, even with nothing new stored.
    // False can therefore mean either that nothing needed writing or that the write failed.
    if (_keptFile.empty() || !_keptChanged) {
        return false;
    }
    _keptChanged = false;
    return Kept().Write(_keptFile);
}

std::size_t SpriteLibrary::DrawnCount() const {
    std::size_t count = 0;
    for (const auto& [name, entry] : _entries) {
        count += entry.image ? 1 : 0;
    }
    return count;
}

}  // namespace Art
