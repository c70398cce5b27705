// The stars of the backdrop: "star_<0..5>", small points to large flared stars, white, blue,
// gold and red, for the backdrop to scatter and twinkle.
#pragma once

#include <vector>

#include "art/SpriteRecipe.h"

namespace Art {

class StarArt {
public:
    static constexpr int KINDS = 6;

    static std::vector<SpriteRecipe> Recipes();
};

}  // namespace Art
