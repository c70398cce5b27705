// A picture to draw in the world: a texture (or a region of one), its size in world units and
// the pivot it turns about, (0, 0) its bottom left and (1, 1) its top right.
#pragma once

#include "engine/TextureHandle.h"
#include "engine/Vector2.h"

namespace Engine {

struct Sprite {
    TextureHandle texture;
    Vector2 uvMin{0.0f, 0.0f};  // texture coordinate of the top-left corner
    Vector2 uvMax{1.0f, 1.0f};  // and of the bottom-right one
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace Engine
