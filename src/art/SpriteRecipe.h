// One named sprite and how to draw it; the art groups hand lists of these to the library.
#pragma once

#include <functional>
#include <string>

#include "engine/Image.h"

namespace Art {

struct SpriteRecipe {
    std::string name;
    std::function<Engine::Image()> draw;
};

}  // namespace Art
