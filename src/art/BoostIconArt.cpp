// BoostIconArt: a drill in a rush, a planet in a beam, an anvil throwing sparks, a heap of gold.
#include "art/BoostIconArt.h"

#include <utility>

#include "art/ArtMath.h"
#include "art/Canvas.h"
#include "art/IconParts.h"
#include "art/IconStyle.h"

namespace Art {

namespace {

using Draw = void (*)(Canvas&);
// Hex is not constexpr, so this is filled in at program start; a painter run from another file's
// static initialiser could still find it transparent black.
const Colour WHITE = Colour::Hex(0xffffff);

// The drill is modelled upright with its tip at (50, 86), and each part is then turned by the same
// -45 degrees about (50, 50). The tip lands near (75, 75), beside the sparkle. A new part needs
// the same turn about the same centre, or it comes away from the drill.
void Mining(Canvas& c) {
    IconStyle::RoundBadge(c, Colour::Hex(0xff9a2e), Colour::Hex(0xd8341c));
    // Speed lines streaming behind the drill.
    const float lines[3][4] = {{14, 40, 34, 28}, {12, 56, 30, 46}, {26, 70, 40, 60}};
    for (const auto& l : lines) {
        IconStyle::Line(c, l[0], l[1], l[2], l[3], 3.2f, WHITE.WithAlpha(0.75f));
    }
    const float a = ArtMath::Degrees(135.0f);  // the bit points down and to the right
    const Shape handle = Shape::RoundBox(50, 30, 11, 14, 4).Turned(a - ArtMath::PI, 50, 50);
    IconStyle::Body(c, handle, Colour::Hex(0x3d4a6e), {2.4f, true, true, 2.0f});
    const Shape collar = Shape::RoundBox(50, 44, 14, 4, 2).Turned(a - ArtMath::PI, 50, 50);
    IconStyle::Body(c, collar, Colour::Hex(0xffd54a), {2.2f, false, false, 1.2f});
    const Shape bit =
        Shape::Polygon({{38, 48}, {62, 48}, {50, 86}}).Turned(a - ArtMath::PI, 50, 50);
    IconStyle::Body(c, bit, Colour::Hex(0xc8d4ea), {2.4f, true, true, 2.0f});
    // The grooves shrink with the bit: half-widths 10, 7 and 4 at y = 56, 64 and 72. Atop does not
    // clip them to the bit, since the badge beneath is drawn too, so only these widths hold them
    // to its outline.
    for (int i = 0; i < 3; ++i) {
        const float y = 56.0f + 8.0f * static_cast<float>(i);
        const float w = 10.0f - 3.0f * static_cast<float>(i);
        c.Fill(Shape::Capsule(50 - w, y, 50 + w, y + 4, 1.3f).Turned(a - ArtMath::PI, 50, 50),
               Paint(Colour::Hex(0x5a6a90, 0.9f)), Blend::Atop);
    }
    IconStyle::Sparkle(c, 80, 76, 7, Colour::Hex(0xfff0a0));
}

void PlanetBeam(Canvas& c) {
    IconStyle::RoundBadge(c, Colour::Hex(0x4f7bff), Colour::Hex(0x2a1a8c));
    // The circle trims the top of the beam, which starts at y = 4, to the disc's upper edge at y =
    // 5. The paint fades from alpha 0.95 at the top to 0.2 at y = 70.
    const Shape beam =
        Shape::Polygon({{44, 4}, {56, 4}, {76, 70}, {24, 70}}).Intersect(Shape::Circle(50, 50, 45));
    c.FillSoft(
        beam, 3.0f,
        Paint::Linear(0, 6, 0, 70, Colour::Hex(0xfff7c0, 0.95f), Colour::Hex(0xfff0a0, 0.2f)),
        Blend::Add);
    c.FillSoft(Shape::Polygon({{48, 4}, {52, 4}, {60, 70}, {40, 70}}), 2.0f,
               Paint(WHITE.WithAlpha(0.7f)), Blend::Add);
    c.Glow(Shape::Circle(50, 62, 19), 12, Colour::Hex(0xfff2a0, 0.6f));
    // Painted after both beams and the glow, so the planet covers the middle of their lower end
    // and the light seems to fall on it.
    IconParts::Planet(c, 50, 62, 19, Colour::Hex(0x3ccf8e), true);
    IconStyle::Sparkle(c, 26, 34, 6, Colour::Hex(0xfff8d0));
    IconStyle::Sparkle(c, 76, 30, 5, Colour::Hex(0xfff8d0));
}

void Craft(Canvas& c) {
    IconStyle::RoundBadge(c, Colour::Hex(0xb45cff), Colour::Hex(0x4c1a9c));
    c.Glow(Shape::Circle(50, 38, 8), 22, Colour::Hex(0xffa030, 0.55f));
    const Shape anvil = Shape::Polygon({{16, 44},
                                        {30, 40},
                                        {80, 40},
                                        {80, 50},
                                        {68, 56},
                                        {62, 66},
                                        {70, 74},
                                        {30, 74},
                                        {38, 66},
                                        {34, 56},
                                        {28, 52}})
                            .Grown(1.0f);
    IconStyle::Body(c, anvil, Colour::Hex(0x6e7a9a), {2.6f, true, true, 2.6f});
    // A hot strip along the anvil's top edge, x 31 to 79 and y 40 to 44. It has to follow the
    // body, which would otherwise paint over it.
    c.Fill(Shape::RoundBox(55, 42, 24, 2, 1), Paint(Colour::Hex(0xff9040, 0.9f)), Blend::Atop);
    const float sparks[7][3] = {{50, 22, 6},    {36, 26, 4}, {64, 24, 5},   {28, 16, 3},
                                {72, 14, 3.5f}, {44, 12, 3}, {58, 10, 2.5f}};
    for (const auto& s : sparks) {
        IconStyle::Sparkle(c, s[0], s[1], s[2], Colour::Hex(0xffc040));
    }
}

void CoinPile(Canvas& c) {
    IconStyle::RoundBadge(c, Colour::Hex(0x2fd6a0), Colour::Hex(0x0b7a6a));
    const Colour gold = Colour::Hex(0xffc21f);
    // Builds a stack from the bottom up, each coin 6 units above the last, so a coin hides most of
    // the face below it. With y = 82 and count = 6 the top coin sits at 82 - 30 = 52. Within a
    // coin the order is side outline, side, face outline, face.
    auto coinStack = [&c, &gold](float x, float y, int count) {
        for (int i = 0; i < count; ++i) {
            const float cy = y - 6.0f * static_cast<float>(i);
            const Shape side = Shape::RoundBox(x, cy + 2.5f, 14, 3.5f, 3);
            c.Fill(side.Grown(2.0f), Paint(IconStyle::Ink(gold)));
            c.Fill(side, Paint(gold.Darker(0.2f)));
            const Shape face = Shape::Ellipse(x, cy - 1.0f, 14, 4.5f);
            c.Fill(face.Grown(1.6f), Paint(IconStyle::Ink(gold)));
            c.Fill(face, Paint::Linear(x - 14, 0, x + 14, 0, gold.Lighter(0.4f), gold));
        }
    };
    coinStack(30, 76, 3);
    coinStack(70, 78, 4);
    // The middle stack comes last because it spans x 36 to 64 and overlaps both neighbours, which
    // reach 44 and start at 56; it has to stand in front.
    coinStack(50, 82, 6);
    const Shape big = Shape::Circle(62, 36, 13);
    IconStyle::Body(c, big, gold, {2.2f, true, true, 2.0f});
    c.Fill(Shape::Ring(62, 36, 9, 1.8f), Paint(Colour::Hex(0xb86e00, 0.7f)));
    IconStyle::Sparkle(c, 30, 34, 8, Colour::Hex(0xfff6c0));
    IconStyle::Sparkle(c, 80, 56, 5, Colour::Hex(0xfff6c0));
}

}  // namespace

// Ties each sprite name to its painter. The design width stays at 100 whatever `size` is, so the
// painters' coordinates hold at every resolution.
std::vector<SpriteRecipe> BoostIconArt::Recipes(int size) {
    const std::pair<const char*, Draw> table[] = {
        {"boost_mining", Mining},
        {"boost_planet", PlanetBeam},
        {"boost_craft", Craft},
        {"boost_soft", CoinPile},
    };
    std::vector<SpriteRecipe> recipes;
    for (const auto& [name, draw] : table) {
        recipes.push_back(SpriteRecipe::Painted(name, draw, size, size, 100.0f));
    }
    return recipes;
}

}  // namespace Art
