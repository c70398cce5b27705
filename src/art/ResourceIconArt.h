// The icons of the resources and of the two currencies ("res_<id in snake case>"), drawn on a
// 100-unit square in the house icon style.
#pragma once

#include <vector>

#include "art/SpriteRecipe.h"

namespace Art {

class ResourceIconArt {
public:
    // Every resource icon at `size` x `size` pixels.
    static std::vector<SpriteRecipe> Recipes(int size);
};

}  // namespace Art
