// SpriteLibrary: the table of every art group's recipes, drawn lazily.
#include "art/SpriteLibrary.h"

#include <stdexcept>
#include <utility>

#include "art/AbilityIconArt.h"
#include "art/BoostIconArt.h"
#include "art/EffectArt.h"
#include "art/PlanetArt.h"
#include "art/ResourceIconArt.h"
#include "art/ShipArt.h"
#include "art/StarArt.h"
#include "art/UiArt.h"

namespace Art {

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

void SpriteLibrary::Add(std::vector<SpriteRecipe> recipes) {
    for (SpriteRecipe& recipe : recipes) {
        if (_entries.count(recipe.name) != 0) {
            continue;
        }
        _names.push_back(recipe.name);
        std::string name = recipe.name;
        _entries.emplace(std::move(name), Entry{std::move(recipe), nullptr});
    }
}

bool SpriteLibrary::Has(const std::string& name) const {
    return _entries.count(name) != 0;
}

const Engine::Image* SpriteLibrary::Find(const std::string& name) {
    const auto it = _entries.find(name);
    if (it == _entries.end()) {
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.image) {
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
        if (count > 0) {
            Find(name);
            --count;
        }
        // A derived sprite may have drawn its base along with it.
        left += _entries.at(name).image ? 0 : 1;
    }
    return left;
}

void SpriteLibrary::Forget(const std::string& name) {
    const auto it = _entries.find(name);
    if (it != _entries.end()) {
        it->second.image.reset();
    }
}

std::size_t SpriteLibrary::DrawnCount() const {
    std::size_t count = 0;
    for (const auto& [name, entry] : _entries) {
        count += entry.image ? 1 : 0;
    }
    return count;
}

}  // namespace Art
