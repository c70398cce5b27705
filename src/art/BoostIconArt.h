// The icons of the four boosts ("boost_mining", "boost_planet", "boost_craft", "boost_soft"),
// each on a round badge.
#pragma once

#include <vector>

#include "art/SpriteRecipe.h"

namespace Art {

class BoostIconArt {
public:
    static std::vector<SpriteRecipe> Recipes(int size);
};

}  // namespace Art
