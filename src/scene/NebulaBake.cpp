// NebulaBake: the clouds laid over the sky on the CPU, sampled bilinearly in premultiplied form.
#include "scene/NebulaBake.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Scene {

namespace {

// The premultiplied colour of `image` at (u, v) in [0, 1]², filtered between the four nearest
// pixels; transparent outside.
std::array<float, 4> Sample(const Engine::Image& image, float u, float v) {
    const float px = u * static_cast<float>(image.Width()) - 0.5f;
    const float py = v * static_cast<float>(image.Height()) - 0.5f;
    const int x0 = static_cast<int>(std::floor(px));
    const int y0 = static_cast<int>(std::floor(py));
    const float fx = px - static_cast<float>(x0);
    const float fy = py - static_cast<float>(y0);
    std::array<float, 4> out{};
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const float weight = (dx == 0 ? 1.0f - fx : fx) * (dy == 0 ? 1.0f - fy : fy);
            const Engine::Rgba c = image.At(x0 + dx, y0 + dy);
            const float a = weight * static_cast<float>(c.a) / 255.0f;
            out[0] += a * static_cast<float>(c.r);
            out[1] += a * static_cast<float>(c.g);
            out[2] += a * static_cast<float>(c.b);
            out[3] += a;
        }
    }
    return out;
}

}  // namespace

Engine::Image NebulaBake::Bake(const std::vector<Cloud>& clouds, float halfExtent, float alpha,
                               Engine::Rgba sky, const SceneArt::Painter& painter) {
    const int side =
        std::clamp(static_cast<int>(std::ceil(2.0f * halfExtent * TEXELS_PER_UNIT)), 1, MAX_SIDE);
    const float unitsPerTexel = 2.0f * halfExtent / static_cast<float>(side);
    std::vector<float> rgb(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = sky.r;
        rgb[i + 1] = sky.g;
        rgb[i + 2] = sky.b;
    }
    for (const Cloud& cloud : clouds) {
        const Engine::Image* picture = painter ? painter(cloud.sprite) : nullptr;
        if (picture == nullptr || picture->Empty() || cloud.size <= 0.0f) {
            continue;
        }
        const float left = cloud.x - 0.5f * cloud.size;
        const float top = cloud.z + 0.5f * cloud.size;
        const auto texel = [&](float world) {
            return static_cast<int>(std::floor((world + halfExtent) / unitsPerTexel));
        };
        const int x0 = std::max(0, texel(left));
        const int x1 = std::min(side - 1, texel(left + cloud.size));
        const int y0 = std::max(0, side - 1 - texel(top));
        const int y1 = std::min(side - 1, side - 1 - texel(top - cloud.size));
        for (int y = y0; y <= y1; ++y) {
            const float z = halfExtent - (static_cast<float>(y) + 0.5f) * unitsPerTexel;
            const float v = (top - z) / cloud.size;
            for (int x = x0; x <= x1; ++x) {
                const float worldX = -halfExtent + (static_cast<float>(x) + 0.5f) * unitsPerTexel;
                const std::array<float, 4> c = Sample(*picture, (worldX - left) / cloud.size, v);
                float* dst = &rgb[(static_cast<std::size_t>(y) * static_cast<std::size_t>(side) +
                                   static_cast<std::size_t>(x)) *
                                  3];
                const float keep = 1.0f - alpha * c[3];
                for (int k = 0; k < 3; ++k) {
                    dst[k] = alpha * c[static_cast<std::size_t>(k)] + keep * dst[k];
                }
            }
        }
    }
    Engine::Image image(side, side);
    std::vector<std::uint8_t>& pixels = image.Pixels();
    for (std::size_t i = 0, o = 0; i < rgb.size(); i += 3, o += 4) {
        for (std::size_t k = 0; k < 3; ++k) {
            pixels[o + k] =
                static_cast<std::uint8_t>(std::lround(std::clamp(rgb[i + k], 0.0f, 255.0f)));
        }
        pixels[o + 3] = 255;
    }
    return image;
}

}  // namespace Scene
