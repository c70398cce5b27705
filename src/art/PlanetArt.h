// The planets: a lit sphere per planet id with its own surface (oceans, dunes, craters, bands,
// lava, ice, crystal, swamp, relic circuits, city lights), atmosphere and optional rings, and
// the greyed look of a planet that is not open yet. The disc has radius 32 of the 100-unit
// square (rings reach 48), centred.
#pragma once

#include <vector>

#include "art/SpriteRecipe.h"
#include "engine/Image.h"

namespace Art {

class PlanetArt {
public:
    static constexpr float DISC_RADIUS = 32.0f;  // of the 100-unit square

    // "planet_<id>" and "planet_<id>_closed" for ids 0 .. count - 1, `size` pixels square.
    static std::vector<SpriteRecipe> Recipes(int count, int size);
    // The planet with this id; ids past the designed dozen reuse a style with new colours.
    static Engine::Image Draw(int id, int size);
    // The unavailable look: grey, dimmer, a cool tint, the halo faded.
    static Engine::Image Greyed(const Engine::Image& open);
};

}  // namespace Art
