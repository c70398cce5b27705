// The ships, seen from above with the nose up the sprite: the main ship's hull and its pair
// of boosters (the same square and centre, boosters drawn beneath the hull, so the arrival
// can grow them separately) and the cargo ships in a few liveries.
#pragma once

#include <vector>

#include "art/SpriteRecipe.h"

namespace Art {

class ShipArt {
public:
    static constexpr int CARGO_LIVERIES = 3;

    // "ship_main_hull", "ship_main_boosters" at hullSize; "ship_cargo_<0..2>" at cargoSize.
    static std::vector<SpriteRecipe> Recipes(int hullSize, int cargoSize);
};

}  // namespace Art
