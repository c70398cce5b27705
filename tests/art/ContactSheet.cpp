// ContactSheet: box-filtered downscale into grid cells over a night-sky backing, and a PNG
// writer on stb's header-only encoder.
#include "art/ContactSheet.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wpedantic"
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace ArtTest {

namespace {

// The pixel of `sprite` averaged over the source box that lands on (x, y) of a cell.
Engine::Rgba Sample(const Engine::Image& sprite, int x, int y, int cell) {
    // The longer side sets one whole-number step for both axes, which keeps the proportions. A 200
    // by 100 sprite in a 96 cell gets step (200 + 95) / 96 = 3, so the cell spans 288 source
    // pixels and the offsets 44 and 94 centre the sprite. A sprite that fits keeps step 1 and is
    // not enlarged.
    const int side = sprite.Width() > sprite.Height() ? sprite.Width() : sprite.Height();
    const int step = side > cell ? (side + cell - 1) / cell : 1;
    const int offX = (cell * step - sprite.Width()) / 2;
    const int offY = (cell * step - sprite.Height()) / 2;
    int r = 0, g = 0, b = 0, a = 0, n = 0;
    for (int j = 0; j < step; ++j) {
        for (int i = 0; i < step; ++i) {
            // In the margins around the sprite these coordinates are negative or past its size, so
            // the sampling relies on Image::At accepting them.
            const Engine::Rgba p = sprite.At(x * step + i - offX, y * step + j - offY);
            // Colours are weighted by alpha so that clear pixels do not tint the average.
            r += p.r * p.a;
            g += p.g * p.a;
            b += p.b * p.a;
            a += p.a;
            ++n;
        }
    }
    // A fully clear box has no colour to average, and dividing by its alpha sum would be a
    // division by zero.
    if (a == 0) {
        return {};
    }
    // Colour is divided by the alpha sum but alpha by the pixel count: one opaque red pixel and
    // three clear ones give red 255 with alpha 63.
    return {static_cast<std::uint8_t>(r / a), static_cast<std::uint8_t>(g / a),
            static_cast<std::uint8_t>(b / a), static_cast<std::uint8_t>(a / n)};
}

}  // namespace

Engine::Image ContactSheet::Compose(const std::vector<const Engine::Image*>& sprites, int cell,
                                    int columns) {
    const int count = static_cast<int>(sprites.size());
    // Rounds up so that a part-filled last row gets its space: 15 sprites in 14 columns make 2
    // rows. The column count must be above zero.
    const int rows = (count + columns - 1) / columns;
    const int pad = 6;
    const int pitch = cell + pad;
    // Each cell brings its padding on the left and top, and the extra pad closes the right and
    // bottom edges: 14 columns of 96 are 14 * 102 + 6 = 1434 pixels wide.
    Engine::Image sheet(columns * pitch + pad, rows * pitch + pad, {14, 12, 34, 255});
    for (int k = 0; k < count; ++k) {
        const int ox = pad + (k % columns) * pitch;
        const int oy = pad + (k / columns) * pitch;
        for (int y = 0; y < cell; ++y) {
            for (int x = 0; x < cell; ++x) {
                // A soft checker so transparent edges and glows show.
                const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
                Engine::Rgba back =
                    dark ? Engine::Rgba{26, 22, 56, 255} : Engine::Rgba{34, 30, 70, 255};
                const Engine::Rgba p = Sample(*sprites[static_cast<std::size_t>(k)], x, y, cell);
                const int a = p.a;
                // Blends the sprite over the checker in whole numbers: alpha 255 gives exactly the
                // sprite's colour, 0 exactly the backing. The backing's own alpha stays 255, so
                // the sheet is opaque.
                back.r = static_cast<std::uint8_t>((p.r * a + back.r * (255 - a)) / 255);
                back.g = static_cast<std::uint8_t>((p.g * a + back.g * (255 - a)) / 255);
                back.b = static_cast<std::uint8_t>((p.b * a + back.b * (255 - a)) / 255);
                sheet.Set(ox + x, oy + y, back);
            }
        }
    }
    return sheet;
}

// Draws the sprite centred on (cx, cy), walking the target's pixels and looking up the matching
// sprite position for each, so enlarging leaves no holes. There is no clipping here: pixels beyond
// the target's edge go to At and Set as they are.
void ContactSheet::Blit(Engine::Image& target, const Engine::Image& sprite, float cx, float cy,
                        float scale, float alpha) {
    const float w = static_cast<float>(sprite.Width()) * scale;
    const float h = static_cast<float>(sprite.Height()) * scale;
    const int x0 = static_cast<int>(cx - w * 0.5f);
    const int y0 = static_cast<int>(cy - h * 0.5f);
    // The extra row, like the extra column below, covers the part of a pixel lost when the corner
    // and the size are cut to whole numbers.
    for (int y = y0; y < y0 + static_cast<int>(h) + 1; ++y) {
        for (int x = x0; x < x0 + static_cast<int>(w) + 1; ++x) {
            // Sprite coordinates of this pixel's centre, then a bilinear read in premultiplied
            // terms so transparent texels do not darken the edge.
            const float sx = (static_cast<float>(x) + 0.5f - (cx - w * 0.5f)) / scale - 0.5f;
            const float sy = (static_cast<float>(y) + 0.5f - (cy - h * 0.5f)) / scale - 0.5f;
            // The cast rounds toward zero, so negative values are moved down by one first: -0.25
            // becomes -1.25 and then -1, which leaves a fraction of 0.75. An exact -1 becomes -2
            // with fraction 1, which puts all the weight on texel -1 as it should.
            const int ix = static_cast<int>(sx < 0.0f ? sx - 1.0f : sx);
            const int iy = static_cast<int>(sy < 0.0f ? sy - 1.0f : sy);
            const float fx = sx - static_cast<float>(ix);
            const float fy = sy - static_cast<float>(iy);
            float acc[4] = {0, 0, 0, 0};
            // The two bits of k pick the left or right and upper or lower neighbour; the four
            // weights add up to 1.
            for (int k = 0; k < 4; ++k) {
                const int dx = k % 2;
                const int dy = k / 2;
                const float wgt = (dx ? fx : 1.0f - fx) * (dy ? fy : 1.0f - fy);
                const Engine::Rgba p = sprite.At(ix + dx, iy + dy);
                const float a = static_cast<float>(p.a) / 255.0f;
                acc[0] += wgt * a * static_cast<float>(p.r);
                acc[1] += wgt * a * static_cast<float>(p.g);
                acc[2] += wgt * a * static_cast<float>(p.b);
                acc[3] += wgt * a;
            }
            const float a = acc[3] * alpha;
            if (a <= 0.0f) {
                continue;
            }
            const Engine::Rgba d = target.At(x, y);
            auto mix = [a, alpha](float premult, std::uint8_t dst) {
                // The colour is already multiplied by the sprite's alpha, so only the overall
                // alpha is still applied, while `a` holds both. Half-covered white over 100 gives
                // 127.5 + 50, stored as 177. The limit catches rounding above 255, which would not
                // fit the byte.
                const float v = premult * alpha + static_cast<float>(dst) * (1.0f - a);
                return static_cast<std::uint8_t>(v > 255.0f ? 255.0f : v);
            };
            target.Set(x, y, {mix(acc[0], d.r), mix(acc[1], d.g), mix(acc[2], d.b), 255});
        }
    }
}

// Averages each factor by factor block into one pixel; a remainder at the right or bottom is
// dropped, so 1080 by 1920 halves to 540 by 960. Alpha does not weight the colours, which makes no
// difference for an opaque frame. The factor must be at least 1.
Engine::Image ContactSheet::Shrink(const Engine::Image& image, int factor) {
    Engine::Image out(image.Width() / factor, image.Height() / factor);
    for (int y = 0; y < out.Height(); ++y) {
        for (int x = 0; x < out.Width(); ++x) {
            int sum[4] = {0, 0, 0, 0};
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    const Engine::Rgba p = image.At(x * factor + i, y * factor + j);
                    sum[0] += p.r;
                    sum[1] += p.g;
                    sum[2] += p.b;
                    sum[3] += p.a;
                }
            }
            const int n = factor * factor;
            out.Set(x, y,
                    {static_cast<std::uint8_t>(sum[0] / n), static_cast<std::uint8_t>(sum[1] / n),
                     static_cast<std::uint8_t>(sum[2] / n), static_cast<std::uint8_t>(sum[3] / n)});
        }
    }
    return out;
}

bool ContactSheet::WritePng(const Engine::Image& image, const std::string& path) {
    // Passes 4 bytes per pixel and a row length of width * 4, so Pixels() has to be tightly packed
    // in red, green, blue, alpha order. The encoder returns 0 on failure.
    return stbi_write_png(path.c_str(), image.Width(), image.Height(), 4, image.Pixels().data(),
                          image.Width() * 4) != 0;
}

}  // namespace ArtTest
