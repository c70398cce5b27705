// A look that can be swapped onto a renderer as a whole (a planet closed or open): a texture
// that replaces the sprite's own and a colour multiplied into the renderer's tint.
#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/TextureHandle.h"

namespace Engine {

struct Material {
    std::string name;
    TextureHandle texture;  // empty: keep the sprite's texture
    Color color = Color::White();
};

}  // namespace Engine
