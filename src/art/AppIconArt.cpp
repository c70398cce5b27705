// AppIconArt: a painted backdrop, then the library's planet and hull laid over it.
#include "art/AppIconArt.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/SpriteLibrary.h"
#include "art/SpriteNames.h"

namespace Art {

namespace {

constexpr float DESIGN = 100.0f;  // the icon's design space, 100 units across
// Where the sprites sit, in design units (centre x, centre y, width): inside the central
// circle of radius 40 that maskable icons keep.
constexpr float PLANET_X = 42.0f, PLANET_Y = 44.0f, PLANET_WIDTH = 58.0f;
constexpr float HULL_X = 60.0f, HULL_Y = 62.0f, HULL_WIDTH = 44.0f;

void Backdrop(Canvas& c) {
    c.Fill(Shape::RoundBox(50, 50, 50, 50, 0),
           Paint::Radial(40, 40, 75,
                         Paint::Stops{{0.0f, Colour::Hex(0x1b2f5e)},
                                      {0.55f, Colour::Hex(0x0b1330)},
                                      {1.0f, Colour::Hex(0x03050d)}}));
    struct Star {
        float x, y, r;
    };
    constexpr Star STARS[] = {{14, 16, 0.9f}, {82, 12, 1.2f}, {88, 40, 0.7f}, {10, 70, 1.0f},
                              {24, 88, 0.7f}, {70, 90, 0.9f}, {92, 78, 0.6f}, {52, 8, 0.6f}};
    for (const Star& star : STARS) {
        c.Glow(Shape::Circle(star.x, star.y, star.r), star.r * 3.0f, Colour::Hex(0x9ac8ff, 0.6f));
        c.Fill(Shape::Circle(star.x, star.y, star.r), Paint(Colour::Hex(0xffffff)));
    }
}

// Lays `sprite` over `target`, centred at (cx, cy) design units and `width` units wide,
// sampled bilinearly, with its alpha.
void Lay(Engine::Image& target, const Engine::Image& sprite, float cx, float cy, float width) {
    const float scale = static_cast<float>(target.Width()) / DESIGN;
    const float w = width * scale;
    const float h = w * static_cast<float>(sprite.Height()) / static_cast<float>(sprite.Width());
    const float left = cx * scale - w / 2.0f;
    const float top = cy * scale - h / 2.0f;
    // Colours are weighted by their alpha before they are blended, so the transparent
    // pixels around a sprite leave no dark fringe.
    const auto channel = [](const Engine::Rgba& p, int i) {
        const std::uint8_t values[4] = {p.r, p.g, p.b, p.a};
        const float value = static_cast<float>(values[i]);
        return i == 3 ? value : value * static_cast<float>(p.a) / 255.0f;
    };
    for (int y = std::max(0, static_cast<int>(top));
         y < std::min(target.Height(), static_cast<int>(top + h) + 1); ++y) {
        for (int x = std::max(0, static_cast<int>(left));
             x < std::min(target.Width(), static_cast<int>(left + w) + 1); ++x) {
            const float u =
                (static_cast<float>(x) + 0.5f - left) / w * static_cast<float>(sprite.Width()) -
                0.5f;
            const float v =
                (static_cast<float>(y) + 0.5f - top) / h * static_cast<float>(sprite.Height()) -
                0.5f;
            const int u0 = static_cast<int>(std::floor(u));
            const int v0 = static_cast<int>(std::floor(v));
            const float fu = u - static_cast<float>(u0);
            const float fv = v - static_cast<float>(v0);
            float sample[4] = {};
            for (int i = 0; i < 4; ++i) {
                const float top0 = channel(sprite.At(u0, v0), i) * (1 - fu) +
                                   channel(sprite.At(u0 + 1, v0), i) * fu;
                const float bottom0 = channel(sprite.At(u0, v0 + 1), i) * (1 - fu) +
                                      channel(sprite.At(u0 + 1, v0 + 1), i) * fu;
                sample[i] = top0 * (1 - fv) + bottom0 * fv;
            }
            const float alpha = sample[3] / 255.0f;
            if (alpha <= 0.0f) {
                continue;
            }
            const Engine::Rgba under = target.At(x, y);
            const auto over = [&](int i) {
                return static_cast<std::uint8_t>(
                    std::lround(sample[i] + channel(under, i) * (1.0f - alpha)));
            };
            target.Set(x, y, {over(0), over(1), over(2), 255});
        }
    }
}

}  // namespace

Engine::Image AppIconArt::Draw(SpriteLibrary& sprites, int size) {
    Canvas canvas(size, size, DESIGN);
    Backdrop(canvas);
    Engine::Image icon = canvas.ToImage();
    Lay(icon, sprites.Get(SpriteNames::Planet(0)), PLANET_X, PLANET_Y, PLANET_WIDTH);
    Lay(icon, sprites.Get(SpriteNames::MAIN_SHIP_HULL), HULL_X, HULL_Y, HULL_WIDTH);
    return icon;
}

}  // namespace Art
