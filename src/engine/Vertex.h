// One corner of a drawn triangle: a frame position in pixels, a colour that tints the
// texture (straight alpha) and the texture coordinate, (0, 0) the image's top left.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Color.h"
#include "engine/Image.h"
#include "engine/Vector2.h"

namespace Engine {

struct Vertex {
    Vector2 position;
    Rgba color{255, 255, 255, 255};
    Vector2 uv;
};

// A colour as vertex bytes, each channel clamped to [0, 1]; a NaN channel (a broken tween) is
// 0, so it draws nothing rather than garbage.
inline Rgba ToRgba(const Color& color) {
    const auto byte = [](float v) {
        if (std::isnan(v)) {
            return std::uint8_t{0};
        }
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace Engine
