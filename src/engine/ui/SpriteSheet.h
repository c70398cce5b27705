// The icons a label can show inline with "<sprite=N>": entry N of the sheet. The game hands
// in its own (the currencies first); the kit knows nothing of what the icons are.
#pragma once

#include <utility>
#include <vector>

#include "engine/Sprite.h"

namespace Engine::UI {

class SpriteSheet {
public:
    SpriteSheet() = default;
    explicit SpriteSheet(std::vector<Sprite> sprites) : _sprites(std::move(sprites)) {}

    void Add(const Sprite& sprite) { _sprites.push_back(sprite); }
    int Count() const { return static_cast<int>(_sprites.size()); }
    // Null for an index the sheet does not have.
    const Sprite* Get(int index) const {
        return index >= 0 && index < Count() ? &_sprites[static_cast<std::size_t>(index)] : nullptr;
    }

private:
    std::vector<Sprite> _sprites;
};

}  // namespace Engine::UI
