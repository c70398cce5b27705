// The interface's own art: panel, button, bar and slot backgrounds meant to be nine-sliced
// (their corner insets are in docs/art.md), the panel-bar tab icons, and the small controls
// (close, previous/next, lock, tick, sound, the tutorial's pointing hand).
#pragma once

#include <vector>

#include "art/SpriteRecipe.h"

namespace Art {

class UiArt {
public:
    static std::vector<SpriteRecipe> Recipes(int iconSize);
};

}  // namespace Art
