// The icons of the ability tree ("ability_<name>"), each on a rounded card: star charts,
// tools, drives and signals.
#pragma once

#include <vector>

#include "art/SpriteRecipe.h"

namespace Art {

class AbilityIconArt {
public:
    static std::vector<SpriteRecipe> Recipes(int size);
};

}  // namespace Art
