// TextLabel: the text image placed and projected in the world.
#include "engine/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"

namespace Engine {

FontStyle TextLabel::RasterStyle(const Camera& camera) const {
    const float pixels = _fontSize * camera.PixelsPerUnit();
    const int stepped = static_cast<int>(std::lround(pixels / RASTER_STEP)) * RASTER_STEP;
    // Clamped as the rasteriser clamps, so the quad is sized for the pixels really drawn.
    return {std::clamp(stepped, FontStyle::MIN_PIXEL_SIZE, FontStyle::MAX_PIXEL_SIZE), _bold};
}

std::array<Vertex, 4> TextLabel::Project(const Camera& camera, const FontStyle& style, int width,
                                         int height) const {
    const float unitsPerPixel = _fontSize / static_cast<float>(style.pixelSize);
    const float w = static_cast<float>(width) * unitsPerPixel;
    const float h = static_cast<float>(height) * unitsPerPixel;
    float left = -0.5f * w;
    if (_alignment == Alignment::Left) {
        left = 0.0f;
    } else if (_alignment == Alignment::Right) {
        left = -w;
    }
    const float right = left + w;
    const float top = 0.5f * h;
    const float bottom = -0.5f * h;
    const Vector3 local[4] = {
        {left, top, 0.0f}, {right, top, 0.0f}, {right, bottom, 0.0f}, {left, bottom, 0.0f}};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    return camera.ProjectQuad(GetTransform(), local, uv, ToRgba(_color));
}

}  // namespace Engine
