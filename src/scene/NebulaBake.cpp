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
    // Pixel centres lie at half steps, hence the 0.5. In a picture 256 wide, u = 0.5 gives 127.5,
    // an even mix of pixels 127 and 128.
    const float px = u * static_cast<float>(image.Width()) - 0.5f;
    const float py = v * static_cast<float>(image.Height()) - 0.5f;
    // Near the left or top edge the position falls to -0.5. Floor gives -1 and a fraction of 0.5,
    // so the edge fades out; a plain cast would give 0 and a negative fraction.
    const int x0 = static_cast<int>(std::floor(px));
    const int y0 = static_cast<int>(std::floor(py));
    const float fx = px - static_cast<float>(x0);
    const float fy = py - static_cast<float>(y0);
    std::array<float, 4> out{};
    const int width = image.Width();
    const int height = image.Height();
    const std::uint8_t* pixels = image.Pixels().data();
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const float weight = (dx == 0 ? 1.0f - fx : fx) * (dy == 0 ? 1.0f - fy : fy);
            const int x = x0 + dx;
            const int y = y0 + dy;
            if (x < 0 || y < 0 || x >= width || y >= height) {
                continue;  // transparent: adds nothing
            }
            const std::uint8_t* p =
                pixels + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                          static_cast<std::size_t>(x)) *
                             4;
            const Engine::Rgba c{p[0], p[1], p[2], p[3]};
            // Colours are multiplied by alpha before they are summed, so a transparent pixel's
            // colour can't tint its neighbours. The result's colours stay on the 0 to 255 scale,
            // while its alpha runs from 0 to 1.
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
    // With halfExtent 100 the side is 200 * 4 = 800 texels; with 300 it would be 2400 and is held
    // to 2048.
    const int side =
        std::clamp(static_cast<int>(std::ceil(2.0f * halfExtent * TEXELS_PER_UNIT)), 1, MAX_SIDE);
    // Taken from the clamped side, so the picture still spans the whole square when the limit cuts
    // in: 600 / 2048 is about 0.29 units a texel instead of 0.25.
    const float unitsPerTexel = 2.0f * halfExtent / static_cast<float>(side);
    // Each cloud's texels, first: most of the backdrop is bare sky, so only the stretch of each
    // row that clouds reach is blended (in floats, rounded once at the end); the rest is the
    // sky's colour as it stands.
    struct Laid {
        const Cloud* cloud;
        // Kept until the blending loop below, so a picture the painter returns must stay valid
        // while the later clouds' pictures are fetched.
        const Engine::Image* picture;
        // Texel bounds, both ends included; a cloud wholly off the square gets an end before its
        // start, and its loops don't run.
        int x0, x1, y0, y1;
    };
    std::vector<Laid> laid;
    // A row starts as an empty span, from `side` to -1, which any cloud's min and max then
    // replace.
    std::vector<int> from(static_cast<std::size_t>(side), side);
    std::vector<int> to(static_cast<std::size_t>(side), -1);
    for (const Cloud& cloud : clouds) {
        // Without a painter no cloud has a picture, and the result is plain sky.
        const Engine::Image* picture = painter ? painter(cloud.sprite) : nullptr;
        if (picture == nullptr || picture->Empty() || cloud.size <= 0.0f) {
            continue;
        }
        const float left = cloud.x - 0.5f * cloud.size;
        const float top = cloud.z + 0.5f * cloud.size;
        const auto texel = [&](float world) {
            return static_cast<int>(std::floor((world + halfExtent) / unitsPerTexel));
        };
        // Rows count down from +z while texel() counts up from -halfExtent, hence the flip by
        // `side - 1`: the cloud's top edge gives its first row.
        const Laid cover{&cloud,
                         picture,
                         std::max(0, texel(left)),
                         std::min(side - 1, texel(left + cloud.size)),
                         std::max(0, side - 1 - texel(top)),
                         std::min(side - 1, side - 1 - texel(top - cloud.size))};
        // Each row keeps one span over all its clouds, gaps included: clouds at 10 to 20 and 50 to
        // 60 give 10 to 60, which is 51 texels.
        for (int y = cover.y0; y <= cover.y1; ++y) {
            from[static_cast<std::size_t>(y)] =
                std::min(from[static_cast<std::size_t>(y)], cover.x0);
            to[static_cast<std::size_t>(y)] = std::max(to[static_cast<std::size_t>(y)], cover.x1);
        }
        laid.push_back(cover);
    }
    // Where each row's floats begin in `rgb`, three to a texel: a span of 51 texels moves the next
    // row's start on by 153. The extra last entry is the total.
    std::vector<std::size_t> rowStart(static_cast<std::size_t>(side) + 1, 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(side); ++y) {
        rowStart[y + 1] =
            rowStart[y] + static_cast<std::size_t>(std::max(0, to[y] - from[y] + 1)) * 3;
    }
    std::vector<float> rgb(rowStart.back());
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = sky.r;
        rgb[i + 1] = sky.g;
        rgb[i + 2] = sky.b;
    }
    // Clouds are blended in the order given, so a later one lies over an earlier one.
    for (const Laid& cover : laid) {
        const Cloud& cloud = *cover.cloud;
        const float left = cloud.x - 0.5f * cloud.size;
        const float top = cloud.z + 0.5f * cloud.size;
        for (int y = cover.y0; y <= cover.y1; ++y) {
            // Samples at the texel's centre. With halfExtent 100 and 800 texels, row 0 lies at z =
            // 99.875.
            const float z = halfExtent - (static_cast<float>(y) + 0.5f) * unitsPerTexel;
            const float v = (top - z) / cloud.size;
            float* row = &rgb[rowStart[static_cast<std::size_t>(y)]];
            for (int x = cover.x0; x <= cover.x1; ++x) {
                const float worldX = -halfExtent + (static_cast<float>(x) + 0.5f) * unitsPerTexel;
                const std::array<float, 4> c =
                    Sample(*cover.picture, (worldX - left) / cloud.size, v);
                // The row's floats start at texel `from[y]`, not at texel 0.
                float* dst =
                    row + static_cast<std::size_t>(x - from[static_cast<std::size_t>(y)]) * 3;
                // The sampled colour already carries its own alpha, so it is scaled by `alpha`
                // alone. With `alpha` 0.5 and a sampled alpha of 0.8, the colour beneath keeps 1 -
                // 0.4 = 0.6.
                const float keep = 1.0f - alpha * c[3];
                for (int k = 0; k < 3; ++k) {
                    dst[k] = alpha * c[static_cast<std::size_t>(k)] + keep * dst[k];
                }
            }
        }
    }
    // Fills every texel with opaque sky; the loop below overwrites only the colours inside the
    // spans and leaves the alpha at 255.
    Engine::Image image(side, side, {sky.r, sky.g, sky.b, 255});
    std::vector<std::uint8_t>& pixels = image.Pixels();
    for (std::size_t y = 0; y < static_cast<std::size_t>(side); ++y) {
        // For a row without clouds `from` is still `side`, so this offset points past the row, but
        // the loop below has nothing to copy.
        std::size_t o =
            (y * static_cast<std::size_t>(side) + static_cast<std::size_t>(std::max(0, from[y]))) *
            4;
        for (std::size_t i = rowStart[y]; i < rowStart[y + 1]; i += 3, o += 4) {
            for (std::size_t k = 0; k < 3; ++k) {
                // Clamped before the cast, since a float outside 0 to 255 would not fit a byte.
                pixels[o + k] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(rgb[i + k], 0.0f, 255.0f)));
            }
        }
    }
    return image;
}

}  // namespace Scene
