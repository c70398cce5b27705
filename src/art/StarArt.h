// The backdrop: "star_<0..5>", small points to large flared stars, white, blue, gold and red,
// for the backdrop to scatter and twinkle, and two soft nebula clouds ("backdrop_nebula_0/1")
// to lay large behind them.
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
