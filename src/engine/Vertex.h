// One corner of a drawn triangle: a frame position in pixels, a colour that tints the
// texture (straight alpha) and the texture coordinate, (0, 0) the image's top left.
#pragma once

#include "engine/Image.h"
#include "engine/Vector2.h"

namespace Engine {

struct Vertex {
    Vector2 position;
    Rgba color{255, 255, 255, 255};
    Vector2 uv;
};

}  // namespace Engine
