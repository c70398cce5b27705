// ShapeImages: coverage from a signed distance, one pixel of smoothing at every edge.
#include "engine/ui/ShapeImages.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

// Paints rounded boxes and soft shadows pixel by pixel into new images. Both painters take each
// pixel's centre relative to the image's centre and ask RoundedBoxDistance how far it lies from
// the shape's edge, negative inside. RoundedRect turns that distance into coverage and layers fill
// and outline through Over, while SoftShadow turns it into the alpha of a black pixel.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f)));
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// `over` painted with coverage `alpha` on top of `under` (straight alpha).
Rgba Over(Rgba under, Rgba over, float alpha) {
    const float oa = static_cast<float>(over.a) / 255.0f * alpha;
    const float ua = static_cast<float>(under.a) / 255.0f;
    const float outA = oa + ua * (1.0f - oa);
    // Both layers are fully transparent here, and the colours below are divided by this alpha.
    if (outA <= 0.0f) {
        return {0, 0, 0, 0};
    }
    const auto channel = [&](std::uint8_t o, std::uint8_t u) {
        // Each colour is weighted by its layer's share of the alpha, then divided by the total to
        // get back to straight alpha.
        return Byte((static_cast<float>(o) * oa + static_cast<float>(u) * ua * (1.0f - oa)) / outA);
    };
    return {channel(over.r, under.r), channel(over.g, under.g), channel(over.b, under.b),
            Byte(outA * 255.0f)};
}

}  // namespace

float ShapeImages::RoundedBoxDistance(float x, float y, float hx, float hy, float radius) {
    // The radius is capped at the smaller half size: a 60 by 20 box with radius 50 uses 10 and
    // gets round ends.
    const float r = std::min({radius, hx, hy});
    const float qx = std::fabs(x) - (hx - r);
    const float qy = std::fabs(y) - (hy - r);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // For that box the centre gives qx -20 and qy 0, so the result is -10, the distance to the
    // nearest edge.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

Engine::Image ShapeImages::RoundedRect(int width, int height, const Style& style) {
    Engine::Image image(width, height);
    const float hx = static_cast<float>(width) * 0.5f;
    const float hy = static_cast<float>(height) * 0.5f;
    for (int py = 0; py < height; ++py) {
        // The gradient runs from 0 on the first row to 1 on the last; a single row would divide by
        // zero and takes the top colour.
        const float t = height > 1 ? static_cast<float>(py) / static_cast<float>(height - 1) : 0.0f;
        const Rgba fill{
            Byte(Mix(style.top.r, style.bottom.r, t)), Byte(Mix(style.top.g, style.bottom.g, t)),
            Byte(Mix(style.top.b, style.bottom.b, t)), Byte(Mix(style.top.a, style.bottom.a, t))};
        for (int px = 0; px < width; ++px) {
            const float x = static_cast<float>(px) + 0.5f - hx;
            const float y = static_cast<float>(py) + 0.5f - hy;
            const float d = RoundedBoxDistance(x, y, hx, hy, style.radius);
            // A pixel centre on the edge gets half coverage, one half a pixel inside gets all and
            // one half a pixel outside none.
            const float shape = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (shape <= 0.0f) {
                continue;
            }
            Rgba pixel{fill.r, fill.g, fill.b, 0};
            if (style.fill) {
                pixel = Over(pixel, fill, shape);
            }
            if (style.outline > 0.0f) {
                // The outline is the band between the edge and `outline` pixels inside it.
                const float inner = std::clamp(0.5f - (-d - style.outline), 0.0f, 1.0f);
                // The smaller coverage smooths both sides of the band: with outline 3, a distance
                // of -1 is fully covered and -5 not at all.
                pixel = Over(pixel, style.outlineColor, std::min(shape, inner));
            }
            image.Set(px, py, pixel);
        }
    }
    return image;
}

Engine::Image ShapeImages::SoftShadow(int width, int height, float radius, float blur,
                                      float strength) {
    Engine::Image image(width, height);
    const float hx = static_cast<float>(width) * 0.5f;
    const float hy = static_cast<float>(height) * 0.5f;
    // Shrinking the shape by the blur on every side leaves room for the falloff within the image.
    const float shapeHx = hx - blur;
    const float shapeHy = hy - blur;
    for (int py = 0; py < height; ++py) {
        for (int px = 0; px < width; ++px) {
            const float x = static_cast<float>(px) + 0.5f - hx;
            const float y = static_cast<float>(py) + 0.5f - hy;
            const float d = RoundedBoxDistance(x, y, shapeHx, shapeHy, radius);
            // Smooth falloff from the shape's edge out to `blur`.
            const float t = std::clamp(1.0f - (d + blur * 0.25f) / blur, 0.0f, 1.0f);
            // With blur 8, t falls from 1 at distance -2 to 0 at 6, and the cubic eases both ends.
            const float a = t * t * (3.0f - 2.0f * t) * strength;
            image.Set(px, py, {0, 0, 0, Byte(a * 255.0f)});
        }
    }
    return image;
}

}  // namespace Engine::UI
