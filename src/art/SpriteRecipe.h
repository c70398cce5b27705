// One named sprite and how to draw it; the art groups hand lists of these to the library.
#pragma once

#include <functional>
#include <string>

#include "engine/Image.h"

namespace Art {

class Canvas;

struct SpriteRecipe {
    std::string name;
    std::function<Engine::Image()> draw;  // draws from nothing, or...
    std::string base;                     // ...derives from this other sprite of the library
    std::function<Engine::Image(const Engine::Image&)> derive;

    // A sprite painted onto a fresh canvas of width x height pixels, `designWidth` units wide.
    static SpriteRecipe Painted(std::string name, std::function<void(Canvas&)> paint, int width,
                                int height, float designWidth);
    static SpriteRecipe Derived(std::string name, std::string base,
                                std::function<Engine::Image(const Engine::Image&)> derive);
};

}  // namespace Art
