// ResourceIconArt: one small still life per resource, each with its own silhouette and colour
// so that they tell apart at a glance on a phone.
#include "art/ResourceIconArt.h"

#include <utility>

#include "art/ArtMath.h"
#include "art/Canvas.h"
#include "art/IconParts.h"
#include "art/IconStyle.h"
#include "art/Noise.h"
#include "art/Path.h"

namespace Art {

namespace {

using Draw = void (*)(Canvas&);

// Paints each resource icon in a square of 100 units by laying shapes over one another from back
// to front, so the order of the calls decides what hides what. A painter usually sets down a main
// body, then adds facets, glow and highlights, many of them with Blend::Atop so that they stay on
// what is already painted. Small helpers draw parts that repeat, such as logs, crystals and
// ingots. The painters share no state but the canvas they are given, and Recipes ties them to
// their sprite names.
const Colour WHITE = Colour::Hex(0xffffff);

// The inner rings are fractions of r, so a coin of another radius keeps its proportions.
void Coin(Canvas& c, float cx, float cy, float r) {
    const Colour gold = Colour::Hex(0xffc21f);
    IconStyle::Body(c, Shape::Circle(cx, cy, r), gold);
    c.Fill(Shape::Ring(cx, cy, r * 0.76f, r * 0.1f), Paint(Colour::Hex(0xb86e00, 0.75f)));
    // A pale copy moved slightly right and down over the dark ring makes it look pressed into the
    // metal. For r = 38 the shift is 1.14 and 1.52 units.
    c.Fill(Shape::Ring(cx + r * 0.03f, cy + r * 0.04f, r * 0.76f, r * 0.06f),
           Paint(Colour::Hex(0xfff1a8, 0.5f)));
}

void Soft(Canvas& c) {
    Coin(c, 50, 51, 38);
    // An embossed comet: head low left, tail up right.
    const Shape comet = IconParts::CometTail(42, 58, 9, 26, ArtMath::Degrees(45));
    // The dark copy goes first and is moved right and down, so just a sliver of it shows past the
    // comet and lifts it off the coin.
    c.Fill(comet.Moved(1.2f, 1.6f), Paint(Colour::Hex(0xa85a00, 0.8f)));
    // The gradient runs from near the head at the lower left up to the tail, following the comet's
    // slant.
    c.Fill(comet, Paint::Linear(40, 60, 64, 34, Colour::Hex(0xfffbe0), Colour::Hex(0xffd54a)));
    IconStyle::Sparkle(c, 78, 20, 9, Colour::Hex(0xfff6c0));
}

void Hard(Canvas& c) {
    const Colour violet = Colour::Hex(0xb048ff);
    const Shape gem =
        Shape::Polygon({{30, 20}, {70, 20}, {88, 40}, {50, 88}, {12, 40}}).Grown(1.0f);
    // The body is one unit larger than the corner points used by the facets below, which leaves a
    // thin violet border around them.
    IconStyle::Body(c, gem, violet, {2.6f, true, false, 0.0f});
    // Facets: the crown and the pavilion in three tones.
    c.Fill(Shape::Polygon({{30, 20}, {70, 20}, {62, 40}, {38, 40}}),
           Paint(Colour::Hex(0xe6b8ff, 0.9f)), Blend::Atop);
    // The six facets together cover the gem and share corners: (38, 40) belongs to four of them.
    // Move a corner in each facet that uses it, or the violet body shows through the gap.
    c.Fill(Shape::Polygon({{12, 40}, {38, 40}, {50, 88}}), Paint(Colour::Hex(0x8a2be2, 0.9f)),
           Blend::Atop);
    // The right side is the darkest tone and the left one lighter, which places the light on the
    // left.
    c.Fill(Shape::Polygon({{88, 40}, {62, 40}, {50, 88}}), Paint(Colour::Hex(0x5d1aa8, 0.95f)),
           Blend::Atop);
    c.Fill(Shape::Polygon({{38, 40}, {62, 40}, {50, 88}}), Paint(Colour::Hex(0xc77bff, 0.9f)),
           Blend::Atop);
    c.Fill(Shape::Polygon({{30, 20}, {38, 40}, {12, 40}}), Paint(Colour::Hex(0xd9a0ff, 0.9f)),
           Blend::Atop);
    c.Fill(Shape::Polygon({{70, 20}, {88, 40}, {62, 40}}), Paint(Colour::Hex(0x9b45f0, 0.9f)),
           Blend::Atop);
    IconStyle::Sparkle(c, 36, 28, 10, Colour::Hex(0xf8e8ff));
    IconStyle::Sparkle(c, 80, 70, 6, Colour::Hex(0xe0c0ff));
}

// A log lying from x0 to x1, where x1 is the centre of the cut end, so the end reaches 0.62 r
// further right. Needs x1 greater than x0, because half the difference is the half-length of the
// box.
void Log(Canvas& c, float x0, float y, float x1, float r) {
    const Colour bark = Colour::Hex(0x9a5a2b);
    IconStyle::Body(c, Shape::RoundBox((x0 + x1) * 0.5f, y, (x1 - x0) * 0.5f, r, r * 0.6f), bark,
                    {2.2f, true, true, 2.0f});
    // Bark grooves.
    for (int i = 0; i < 3; ++i) {
        // The grooves have fixed spacing and end 40 units from x0, so a log shorter than that
        // would have grooves running past its end. The logs in Wood are 50 and 54 long.
        const float gx = x0 + 8.0f + static_cast<float>(i) * 11.0f;
        IconStyle::Line(c, gx, y - r * 0.45f, gx + 7.0f, y - r * 0.45f, 1.6f,
                        Colour::Hex(0x5c3013, 0.7f));
        IconStyle::Line(c, gx + 4.0f, y + r * 0.35f, gx + 10.0f, y + r * 0.35f, 1.6f,
                        Colour::Hex(0x5c3013, 0.6f));
    }
    // The cut end with its rings.
    const Shape end = Shape::Ellipse(x1, y, r * 0.62f, r);
    // A slightly larger ellipse in ink goes beneath the cut end, and what sticks out becomes its
    // outline.
    c.Fill(end.Grown(2.0f), Paint(IconStyle::Ink(bark)));
    // The gradient is a circle of radius r while the end is narrower, so the left and right edges
    // get 62 percent of the way to the darker wood and the top and bottom get all of it.
    c.Fill(end, Paint::Radial(
                    x1, y, r,
                    Paint::Stops{{0.0f, Colour::Hex(0xffe2a8)}, {1.0f, Colour::Hex(0xe0a45e)}}));
    c.Fill(Shape::Ellipse(x1, y, r * 0.4f, r * 0.65f).Outline(1.3f),
           Paint(Colour::Hex(0xb06a30, 0.8f)));
    c.Fill(Shape::Ellipse(x1, y, r * 0.18f, r * 0.3f).Outline(1.2f),
           Paint(Colour::Hex(0xb06a30, 0.8f)));
}

void Wood(Canvas& c) {
    // The second log covers the first from x = 30 on, cut end included, so the first shows as a
    // stub behind it. With radius 12 the rows at 68 and 44 touch at y = 56.
    Log(c, 10, 68, 60, 12);
    Log(c, 30, 68, 84, 12);
    Log(c, 18, 44, 72, 12);
    // The rope that ties the bundle.
    const Colour rope = Colour::Hex(0xe8c77a);
    // Painted after the logs so that it wraps over them. It spans y from 32 to 84, from the top
    // edge of the upper log to just below the lower ones.
    IconStyle::Body(c, Shape::RoundBox(44, 58, 4, 26, 3), rope, {1.8f, false, false, 1.2f});
    const Shape leaf = IconParts::Leaf(66, 33, 82, 18, 5);
    IconStyle::Body(c, leaf, Colour::Hex(0x6ad44a), {1.8f, true, false, 1.0f});
}

void Coal(Canvas& c) {
    const Shape lump = IconParts::Rock(50, 54, 34, 7, 0.16f);
    IconStyle::Body(c, lump, Colour::Hex(0x3b3a4a), {2.6f, true, true, 3.0f});
    // A lighter plane on the upper left and a darker one on the lower right turn the flat lump
    // into a faceted one; they meet at (58, 48).
    c.Fill(Shape::Polygon({{30, 40}, {50, 28}, {58, 48}, {38, 58}}),
           Paint(Colour::Hex(0x6a6880, 0.7f)), Blend::Atop);
    c.Fill(Shape::Polygon({{58, 48}, {78, 44}, {72, 70}, {50, 72}}),
           Paint(Colour::Hex(0x1f1e2a, 0.7f)), Blend::Atop);
    // Embers glowing in the cracks.
    const Shape crack =
        Shape::Capsule(38, 66, 56, 60, 2.2f).Union(Shape::Capsule(56, 60, 64, 74, 1.8f));
    // The glow is laid before the crack so the bright core stays sharp on top, and Atop keeps the
    // orange from spilling outside the lump.
    c.Glow(crack, 7, Colour::Hex(0xff6a00, 0.7f), Blend::Atop);
    c.Fill(crack, Paint(Colour::Hex(0xffc040)));
    IconStyle::Sparkle(c, 36, 36, 6, Colour::Hex(0xd8e0ff));
}

void Metals(Canvas& c) {
    const Shape ore = IconParts::Rock(50, 54, 34, 21, 0.18f);
    IconStyle::Body(c, ore, Colour::Hex(0x7d8899), {2.6f, true, true, 3.0f});
    // The pieces share the end points (44, 56) and (58, 40), which makes one branching vein. As a
    // single union it gets one glow and one fill, without brighter patches where pieces overlap.
    const Shape veins = Shape::Capsule(24, 48, 44, 56, 2.4f)
                            .Union(Shape::Capsule(44, 56, 58, 40, 2.2f))
                            .Union(Shape::Capsule(44, 56, 66, 70, 2.0f))
                            .Union(Shape::Capsule(58, 40, 76, 46, 1.8f));
    c.Glow(veins, 5, Colour::Hex(0x9ff4ff, 0.6f), Blend::Atop);
    c.Fill(veins, Paint(Colour::Hex(0xe9fbff)), Blend::Atop);
    c.Fill(Shape::Polygon({{62, 28}, {76, 38}, {66, 44}}), Paint(Colour::Hex(0xd8f4ff, 0.9f)),
           Blend::Atop);
    IconStyle::Sparkle(c, 70, 30, 8, Colour::Hex(0xcff8ff));
}

// The point (x, y) is the middle of the base and also the pivot, so a tilted crystal stays rooted
// in place. w is half the width and h the height of the straight sides, with a tip of 1.3 w above.
// For 50, 84, 11, 46 the sides end at y = 38 and the tip is at 23.7.
void Crystal(Canvas& c, float x, float y, float w, float h, float angle, const Colour& col) {
    const Shape prism =
        Shape::Polygon(
            {{x - w, y}, {x - w, y - h}, {x, y - h - w * 1.3f}, {x + w, y - h}, {x + w, y}})
            .Turned(angle, x, y);
    IconStyle::Body(c, prism, col, {2.2f, true, false, 0.0f});
    // The shaded right half is drawn two units too large at the side and the base and then cut by
    // the prism, so the shade reaches the edge without a gap. It needs the same turn as the prism.
    const Shape half =
        Shape::Polygon({{x, y + 2}, {x, y - h - w * 1.3f}, {x + w + 2, y - h}, {x + w + 2, y + 2}})
            .Turned(angle, x, y);
    c.Fill(half.Intersect(prism), Paint(col.Darker(0.25f).WithAlpha(0.8f)), Blend::Atop);
    // A highlight down the left side, its place and thickness scaled by w so that it suits thin
    // and thick crystals alike.
    c.Fill(Shape::Capsule(x - w * 0.45f, y - 3, x - w * 0.45f, y - h + 2, w * 0.14f)
               .Turned(angle, x, y),
           Paint(WHITE.WithAlpha(0.6f)), Blend::Atop);
}

void Minerals(Canvas& c) {
    const Colour ice = Colour::Hex(0x6fd0ff);
    // The mound is painted first, and the crystals then stand on it with their bases over its
    // middle.
    IconStyle::Body(c, Shape::Ellipse(50, 82, 36, 9), Colour::Hex(0x6a5a7a),
                    {2.0f, true, false, 1.2f});
    // The two side crystals lean outwards and are smaller; the tall one comes after them and hides
    // where they meet.
    Crystal(c, 30, 82, 8, 28, ArtMath::Degrees(-28), ice.Lighter(0.2f));
    Crystal(c, 72, 82, 8, 24, ArtMath::Degrees(30), ice.Lighter(0.1f));
    Crystal(c, 50, 84, 11, 46, 0.0f, ice);
    IconStyle::Sparkle(c, 64, 22, 7, Colour::Hex(0xe0f8ff));
}

void Organic(Canvas& c) {
    const Colour green = Colour::Hex(0x52d13c);
    IconStyle::Body(c, Shape::Ellipse(50, 82, 30, 10), Colour::Hex(0x8a5a34),
                    {2.0f, true, false, 1.5f});
    // The stem goes before the leaves so that they cover the places where they join it.
    IconStyle::Body(c, Shape::Capsule(50, 80, 50, 46, 3), Colour::Hex(0x3ea82e),
                    {1.8f, false, false, 1.0f});
    const Shape left = IconParts::Leaf(48, 56, 14, 34, 11);
    const Shape right = IconParts::Leaf(52, 48, 86, 24, 12);
    const Shape top = IconParts::Leaf(50, 48, 54, 12, 9);
    // Three shades of one green keep the leaves apart where they come close: the left one darker,
    // the right one plain, the top one lighter.
    IconStyle::Body(c, left, green.Darker(0.08f), {2.2f, true, true, 2.0f});
    IconStyle::Body(c, right, green, {2.2f, true, true, 2.0f});
    IconStyle::Body(c, top, green.Lighter(0.15f), {2.2f, true, true, 2.0f});
    // The veins follow the leaves from near the base and stop short of the tips. Their ends are
    // plain numbers, so a leaf that is moved needs its vein moved too.
    IconStyle::Line(c, 46, 54, 24, 38, 1.4f, Colour::Hex(0x2a7a1e, 0.8f));
    IconStyle::Line(c, 54, 46, 78, 29, 1.4f, Colour::Hex(0x2a7a1e, 0.8f));
    IconStyle::Line(c, 50, 46, 53, 20, 1.3f, Colour::Hex(0x2a7a1e, 0.8f));
    c.Fill(Shape::Circle(30, 70, 2.5f).Union(Shape::Circle(72, 66, 2.0f)),
           Paint(Colour::Hex(0xc8ff90, 0.9f)));
}

void PreciousStones(Canvas& c) {
    const Colour ruby = Colour::Hex(0xff2e55);
    // The turn of 22.5 degrees is half of an eighth, and the table below uses the same turn, so
    // their corners line up for the facets.
    const Shape stone = Shape::Regular(50, 52, 8, 36, ArtMath::Degrees(22.5f));
    IconStyle::Body(c, stone, ruby, {2.6f, true, false, 0.0f});
    // Star facets from the table to the girdle.
    const Shape table = Shape::Regular(50, 52, 8, 17, ArtMath::Degrees(22.5f));
    for (int i = 0; i < 8; ++i) {
        // Angles start at the top and go clockwise, as sine feeds x and minus cosine feeds y.
        // Facet 0 begins at 22.5 degrees with its outer corner near (63.8, 18.7).
        const float a0 = ArtMath::Degrees(22.5f + 45.0f * static_cast<float>(i));
        const float a1 = a0 + ArtMath::Degrees(45.0f);
        // Four corners: two on the table at radius 17 and two on the outer edge at radius 36.
        // Changing either stone size above means changing these too.
        const Shape facet =
            Shape::Polygon({{50 + 17 * ArtMath::Sin(a0), 52 - 17 * ArtMath::Cos(a0)},
                            {50 + 36 * ArtMath::Sin(a0), 52 - 36 * ArtMath::Cos(a0)},
                            {50 + 36 * ArtMath::Sin(a1), 52 - 36 * ArtMath::Cos(a1)},
                            {50 + 17 * ArtMath::Sin(a1), 52 - 17 * ArtMath::Cos(a1)}});
        // Brightness follows the direction a facet faces. Facet 6, facing the upper left, gets
        // cos(360) and so 1; facet 2, opposite it, gets cos(180) and so 0.
        const float light = 0.5f + 0.5f * ArtMath::Cos(a0 + ArtMath::Degrees(67.5f));
        c.Fill(facet,
               Paint(Colour::Mix(ruby.Darker(0.45f), ruby.Lighter(0.45f), light).WithAlpha(0.85f)),
               Blend::Atop);
    }
    // Laid over the facets, so their inner ends are hidden under a clean edge.
    c.Fill(table, Paint::Linear(36, 38, 64, 66, Colour::Hex(0xffb0c0), Colour::Hex(0xff3a66)),
           Blend::Atop);
    c.Fill(table.Outline(1.2f), Paint(Colour::Hex(0xffe0e8, 0.7f)), Blend::Atop);
    IconStyle::Sparkle(c, 40, 40, 9, Colour::Hex(0xffe8ee));
    IconStyle::Sparkle(c, 78, 22, 6, Colour::Hex(0xffd0dc));
}

void RadioactiveElements(Canvas& c) {
    const Colour toxic = Colour::Hex(0x6dff3a);
    const Shape rock = IconParts::Rock(50, 54, 33, 33, 0.15f);
    // Comes before the rock, which covers the middle and leaves the glow as a halo around it.
    c.Glow(rock, 12, Colour::Hex(0x7dff40, 0.55f));
    IconStyle::Body(c, rock, toxic.Darker(0.1f), {2.6f, true, true, 3.0f});
    // A pale, half-transparent disc brightens the rock behind the dark sign, which would otherwise
    // stand out less.
    c.Fill(Shape::Circle(50, 54, 21), Paint(Colour::Hex(0xf4ff9a, 0.5f)), Blend::Atop);
    const Shape tre = IconParts::Trefoil(50, 54, 19);
    // The slightly larger pale copy must come before the dark one; what sticks out forms the
    // border.
    c.Fill(tre.Grown(1.2f), Paint(Colour::Hex(0xe8ffb0)), Blend::Atop);
    c.Fill(tre, Paint(Colour::Hex(0x142a0c)), Blend::Atop);
    IconStyle::Sparkle(c, 76, 26, 7, Colour::Hex(0xeaffc0));
}

void AntediluvianTechnology(Canvas& c) {
    const Colour bronze = Colour::Hex(0xc98b3a);
    const Shape gear = IconParts::Gear(50, 50, 9, 38, 30, 0.0f);
    // Painted under the gear, so the light shows around it and not on top of the bronze.
    c.Glow(Shape::Circle(50, 50, 30), 14, Colour::Hex(0x40ffe0, 0.45f));
    IconStyle::Body(c, gear, bronze, {2.6f, true, true, 2.6f});
    const Shape core = Shape::Circle(50, 50, 19);
    // The ink disc is 2.4 units wider than the core and stays visible as a dark rim.
    c.Fill(core.Grown(2.4f), Paint(IconStyle::Ink(bronze)));
    c.Fill(core, Paint::Radial(50, 50, 19,
                               Paint::Stops{{0.0f, Colour::Hex(0xe8fffb)},
                                            {0.5f, Colour::Hex(0x3ff0d8)},
                                            {1.0f, Colour::Hex(0x0a7f8a)}}));
    // The rune: a ring, a vertical stroke and two hooks.
    const Colour rune = Colour::Hex(0x053b44);
    // The box removes the top of the ring, from x = 46 to 54, which leaves an opening for the
    // vertical stroke that starts at (50, 38).
    c.Fill(Shape::Ring(50, 50, 12, 2.0f).Cut(Shape::RoundBox(50, 38, 4, 4, 0)),
           Paint(rune.WithAlpha(0.85f)));
    IconStyle::Line(c, 50, 38, 50, 62, 2.4f, rune);
    IconStyle::Line(c, 43, 45, 50, 51, 2.0f, rune);
    IconStyle::Line(c, 57, 55, 50, 51, 2.0f, rune);
    for (int i = 0; i < 9; ++i) {
        // Nine lamps 40 degrees apart close the circle. They sit at radius 25, outside the core's
        // rim at 21.4; the first is at 20 degrees, near (58.6, 26.5).
        const float a = ArtMath::Degrees(40.0f * static_cast<float>(i) + 20.0f);
        c.Fill(Shape::Circle(50 + 25 * ArtMath::Sin(a), 50 - 25 * ArtMath::Cos(a), 1.6f),
               Paint(Colour::Hex(0x80fff0)));
    }
}

// One bar in simple perspective: a front face and a narrower top that meet at cy - 6. It spans
// from cy - 14 to cy + 10, figures that Ingots depends on for stacking.
void Ingot(Canvas& c, float cx, float cy, const Colour& col) {
    const Shape top = Shape::Polygon(
        {{cx - 22, cy - 6}, {cx + 22, cy - 6}, {cx + 16, cy - 14}, {cx - 16, cy - 14}});
    const Shape front = Shape::Polygon(
        {{cx - 30, cy + 10}, {cx + 30, cy + 10}, {cx + 22, cy - 6}, {cx - 22, cy - 6}});
    // Joining the faces before growing them gives one outline, with no ink line across the edge
    // where they meet.
    const Shape all = top.Union(front).Grown(1.2f);
    c.Shadow(all.Grown(2.4f), 0, 3, 2.5f, Colour::Hex(0x0a0618, 0.35f));
    // The faces are painted later at their original size, so 1.2 + 2.4 = 3.6 units of ink remain
    // visible around them.
    c.Fill(all.Grown(2.4f), Paint(IconStyle::Ink(col)));
    // Both ends have x = 0, so the gradient is vertical and tied to cy; it moves with the bar.
    c.Fill(front, Paint::Linear(0, cy - 6, 0, cy + 10, col, col.Darker(0.3f)));
    c.Fill(top, Paint::Linear(0, cy - 14, 0, cy - 6, col.Lighter(0.55f), col.Lighter(0.25f)));
    // A thin light just below the shared edge makes it look like a polished corner.
    c.Fill(Shape::Capsule(cx - 20, cy - 5, cx + 20, cy - 5, 0.9f), Paint(WHITE.WithAlpha(0.8f)));
    c.Fill(
        Shape::Polygon({{cx - 14, cy + 8}, {cx - 6, cy + 8}, {cx - 2, cy - 4}, {cx - 10, cy - 4}}),
        Paint(WHITE.WithAlpha(0.25f)), Blend::Atop);
}

void Ingots(Canvas& c) {
    // The lower bar goes first. Its top is at 74 - 14 = 60 and the upper bar's bottom at 50 + 10 =
    // 60, so they touch, and the ink around the upper bar separates them.
    Ingot(c, 50, 74, Colour::Hex(0xff9a3c));
    Ingot(c, 50, 50, Colour::Hex(0xffb347));
    IconStyle::Sparkle(c, 72, 30, 8, Colour::Hex(0xfff0c8));
}

void Chemicals(Canvas& c) {
    const Colour glass = Colour::Hex(0xbfe8ff);
    const Shape flask = IconParts::Flask(50, 88, 52);
    // Shadow, ink and glass are laid separately here because the glass is a see-through fill.
    c.Shadow(flask.Grown(2.4f), 0, 3, 2.5f, Colour::Hex(0x0a0618, 0.35f));
    c.Fill(flask.Grown(2.4f), Paint(IconStyle::Ink(glass)));
    // At 55 percent the ink beneath still shows through and gives the empty part of the flask its
    // tint.
    c.Fill(flask, Paint(Colour::Hex(0xdff4ff, 0.55f)));
    // Takes the same position and size as the flask; change the two together or the liquid leaves
    // the glass.
    const Shape liquid = IconParts::FlaskLiquid(50, 88, 52, 0.62f);
    c.Fill(liquid, Paint::Linear(0, 58, 0, 88, Colour::Hex(0xff6ad5), Colour::Hex(0xb0109a)));
    // Clipping the ellipse to the liquid makes its ends follow the glass. Its height is a plain
    // number and not worked out from the flask, so it has to be moved by hand with it.
    c.Fill(Shape::Ellipse(50, 68.5f, 19, 2.8f).Intersect(liquid.Grown(1.0f)),
           Paint(Colour::Hex(0xffb8ec)));
    c.Fill(Shape::Circle(42, 76, 3.2f)
               .Union(Shape::Circle(55, 80, 2.2f))
               .Union(Shape::Circle(58, 72, 1.6f)),
           Paint(Colour::Hex(0xffd6f4, 0.9f)));
    // Bubbles rising out of the neck.
    const float bubbles[4][3] = {{47, 26, 3.5f}, {55, 17, 2.6f}, {45, 10, 2.0f}, {58, 30, 2.0f}};
    // A row holds the centre x, the centre y and the radius of one bubble.
    for (const auto& b : bubbles) {
        const Shape s = Shape::Circle(b[0], b[1], b[2]);
        c.Fill(s.Grown(1.4f), Paint(Colour::Hex(0x7a1070)));
        c.Fill(s, Paint(Colour::Hex(0xff8ade)));
        // Place and size of the light scale with the radius: for 3.5 it is a dot of about 1.2,
        // moved up and left by the same amount.
        c.Fill(Shape::Circle(b[0] - b[2] * 0.35f, b[1] - b[2] * 0.35f, b[2] * 0.35f), Paint(WHITE));
    }
    // Glass shine.
    c.Fill(Shape::Capsule(36, 54, 33, 66, 2.2f), Paint(WHITE.WithAlpha(0.75f)));
    c.Fill(Shape::Capsule(46, 42, 46, 52, 1.4f), Paint(WHITE.WithAlpha(0.6f)));
}

void Computer(Canvas& c) {
    const Colour pin = Colour::Hex(0xffd34a);
    for (int i = 0; i < 4; ++i) {
        // Gives 31, 43.6, 56.2 and 68.8, nearly centred on 50. The value serves as x for the upper
        // and lower pins and as y for the side ones, which keeps the four sides alike.
        const float t = 31.0f + 12.6f * static_cast<float>(i);
        const Shape pins = Shape::RoundBox(t, 14, 3, 8, 1.5f)
                               .Union(Shape::RoundBox(t, 86, 3, 8, 1.5f))
                               .Union(Shape::RoundBox(14, t, 8, 3, 1.5f))
                               .Union(Shape::RoundBox(86, t, 8, 3, 1.5f));
        IconStyle::Body(c, pins, pin, {1.8f, i == 0, false, 1.0f});
    }
    const Colour body = Colour::Hex(0x34407a);
    // Painted after the pins; it begins at 20 while the pins reach 22, so their inner ends are
    // tucked under it.
    IconStyle::Body(c, Shape::RoundBox(50, 50, 30, 30, 6), body, {2.6f, true, true, 2.6f});
    const Shape die = Shape::RoundBox(50, 50, 15, 15, 3);
    // The glow falls on the body and comes before the die, which stays crisp above it.
    c.Glow(die, 9, Colour::Hex(0x3fe8ff, 0.5f));
    c.Fill(die.Grown(1.8f), Paint(Colour::Hex(0x0d1433)));
    c.Fill(die, Paint::Linear(36, 36, 64, 64, Colour::Hex(0xb8fbff), Colour::Hex(0x1ab8e0)));
    // Traces on the die.
    const Colour trace = Colour::Hex(0x0a5070, 0.85f);
    IconStyle::Line(c, 41, 44, 50, 44, 1.4f, trace);
    IconStyle::Line(c, 50, 44, 56, 50, 1.4f, trace);
    IconStyle::Line(c, 44, 56, 59, 56, 1.4f, trace);
    // The pads sit on the free ends of the first and the last trace, so they share those
    // coordinates.
    c.Fill(Shape::Circle(41, 44, 2).Union(Shape::Circle(59, 56, 2)), Paint(trace));
    c.Fill(Shape::Circle(28, 28, 2.6f), Paint(Colour::Hex(0x8fa0e0)));
}

void Canister(Canvas& c) {
    const Colour yellow = Colour::Hex(0xffcf2e);
    // The cap reaches down to y = 24 and the can starts at 22, so the can painted later hides the
    // joint.
    IconStyle::Body(c, Shape::RoundBox(50, 18, 10, 6, 2), Colour::Hex(0x6c7488),
                    {2.0f, true, false, 1.4f});
    const Shape can = Shape::RoundBox(50, 56, 28, 34, 9);
    c.Glow(can, 8, Colour::Hex(0xb8ff40, 0.35f));
    IconStyle::Body(c, can, yellow, {2.6f, true, true, 3.0f});
    // Hazard stripes at the top and the bottom.
    const Shape band = Shape::RoundBox(50, 30, 28, 4, 0).Union(Shape::RoundBox(50, 82, 28, 4, 0));
    // Cutting the bands with the can rounds their outer corners to its shape; a plain box would
    // stick out there.
    c.Fill(band.Intersect(can), Paint(Colour::Hex(0x2a2418)), Blend::Atop);
    for (int i = 0; i < 6; ++i) {
        const float x = 26.0f + 10.0f * static_cast<float>(i);
        // Each stripe is 4 wide and leans 8 to the right over the band's height of 8. They start
        // at 26, 36 and so on to 76, and the last one is cut off by the can's side at 78.
        c.Fill(Shape::Polygon({{x, 34}, {x + 4, 34}, {x + 8, 26}, {x + 4, 26}}).Intersect(can),
               Paint(yellow), Blend::Atop);
        // The same stripe 52 units lower, for the bottom band.
        c.Fill(Shape::Polygon({{x, 86}, {x + 4, 86}, {x + 8, 78}, {x + 4, 78}}).Intersect(can),
               Paint(yellow), Blend::Atop);
    }
    // The dark disc is the plate for the yellow sign, which would vanish on the yellow can.
    c.Fill(Shape::Circle(50, 56, 15), Paint(Colour::Hex(0x2a2418)));
    c.Fill(IconParts::Trefoil(50, 56, 13), Paint(yellow.Lighter(0.2f)));
}

void Armor(Canvas& c) {
    const Colour steel = Colour::Hex(0x4d86ff);
    Path p;
    // Just the right side is drawn, from (50, 10) down to (50, 90). Both ends must lie on the
    // mirror axis, otherwise the outline gets a flat edge or a notch there.
    p.MoveTo(50, 10).CubicTo(62, 18, 74, 20, 86, 20).CubicTo(86, 52, 76, 76, 50, 90);
    const Shape shield = p.MirroredShape(50);
    IconStyle::Body(c, shield, Colour::Hex(0xb8c6e0), {2.6f, true, false, 2.0f});
    Path inner;
    // The face is a smaller outline of its own, 8 to 9 units inside the shield at the top, side
    // and bottom. It is not derived from the outer one, so reshape both.
    inner.MoveTo(50, 19).CubicTo(60, 25, 70, 27, 78, 27).CubicTo(78, 52, 70, 70, 50, 81);
    const Shape face = inner.MirroredShape(50);
    c.Fill(face.Grown(1.4f), Paint(IconStyle::Ink(steel)));
    c.Fill(face, Paint::Linear(30, 20, 62, 84, steel.Lighter(0.35f), steel.Darker(0.3f)));
    // The box begins at x = 50, so it darkens the right half and makes a ridge down the middle.
    c.Fill(face.Intersect(Shape::RoundBox(70, 50, 20, 40, 0)),
           Paint(steel.Darker(0.3f).WithAlpha(0.45f)), Blend::Atop);
    // A chevron emblem.
    const Shape chevron =
        Shape::Polygon({{34, 42}, {50, 54}, {66, 42}, {66, 52}, {50, 64}, {34, 52}});
    // The larger ink copy under the yellow chevron becomes its outline.
    c.Fill(chevron.Grown(1.6f), Paint(IconStyle::Ink(steel)));
    c.Fill(chevron, Paint(Colour::Hex(0xffd54a)));
    c.Fill(Shape::Circle(40, 30, 2.2f).Union(Shape::Circle(60, 30, 2.2f)),
           Paint(Colour::Hex(0xe0ecff)));
    IconStyle::Sparkle(c, 30, 28, 7, Colour::Hex(0xeaf2ff));
}

void Medicines(Canvas& c) {
    const Colour red = Colour::Hex(0xff4057);
    // Cutting a smaller box out of a larger one leaves a handle. Its lower part reaches y = 36
    // while the case starts at 30, so the case must come after it.
    IconStyle::Body(c, Shape::RoundBox(50, 26, 16, 10, 5).Cut(Shape::RoundBox(50, 29, 9, 6, 2)),
                    Colour::Hex(0x9aa6c0), {2.0f, true, false, 1.2f});
    const Shape box = Shape::RoundBox(50, 58, 36, 28, 8);
    IconStyle::Body(c, box, red, {2.6f, true, true, 3.0f});
    // The line where the case opens; the cross is painted later and covers its middle.
    c.Fill(Shape::RoundBox(50, 58, 36, 2.2f, 0).Intersect(box), Paint(red.Darker(0.3f)),
           Blend::Atop);
    // Both bars are joined before the dark copy is grown, so the outline runs around the cross and
    // not through its centre.
    const Shape cross = Shape::RoundBox(50, 58, 6, 17, 2).Union(Shape::RoundBox(50, 58, 17, 6, 2));
    c.Fill(cross.Grown(2.0f), Paint(red.Darker(0.5f)));
    // The gradient covers the full height of the cross, 58 - 17 = 41 to 58 + 17 = 75.
    c.Fill(cross, Paint::Linear(0, 41, 0, 75, WHITE, Colour::Hex(0xffd8de)));
}

void Robot(Canvas& c) {
    const Colour teal = Colour::Hex(0x58c6e8);
    // The antenna ends at y = 26, the top edge of the head, and its lamp is painted over the upper
    // end.
    IconStyle::Line(c, 50, 26, 50, 12, 3.0f, Colour::Hex(0x34506a));
    c.Glow(Shape::Circle(50, 11, 4), 6, Colour::Hex(0xff5a5a, 0.6f));
    IconStyle::Body(c, Shape::Circle(50, 11, 4.5f), Colour::Hex(0xff4a4a),
                    {1.8f, false, false, 1.0f});
    // The ears reach two units under the head's sides at 20 and 80, so they look attached once the
    // head covers them.
    IconStyle::Body(c, Shape::RoundBox(16, 54, 6, 12, 3).Union(Shape::RoundBox(84, 54, 6, 12, 3)),
                    Colour::Hex(0x8a98b0), {2.0f, true, false, 1.2f});
    const Shape head = Shape::RoundBox(50, 54, 30, 28, 10);
    IconStyle::Body(c, head, teal, {2.6f, true, true, 3.0f});
    const Shape visor = Shape::RoundBox(50, 48, 22, 10, 6);
    c.Fill(visor.Grown(1.4f), Paint(IconStyle::Ink(teal)));
    c.Fill(visor, Paint(Colour::Hex(0x10203a)));
    const Shape eyes = Shape::Circle(40, 48, 5).Union(Shape::Circle(60, 48, 5));
    // Over the dark visor, where the glow shows; the eyes follow so that they stay brighter than
    // it.
    c.Glow(eyes, 6, Colour::Hex(0x7dfcff, 0.7f));
    c.Fill(eyes, Paint(Colour::Hex(0xd8ffff)));
    for (int i = 0; i < 4; ++i) {
        // Puts the slits at 38, 46, 54 and 62, centred under the eyes.
        const float x = 38.0f + 8.0f * static_cast<float>(i);
        c.Fill(Shape::RoundBox(x, 69, 2, 4, 1), Paint(IconStyle::Ink(teal).WithAlpha(0.85f)));
    }
}

void Plasmagun(Canvas& c) {
    const Colour body = Colour::Hex(0x7a62ff);
    // Grip, barrel and muzzle come before the frame, which covers the ends where the grip and
    // barrel are joined.
    const Shape grip = Shape::Polygon({{30, 56}, {44, 56}, {40, 86}, {24, 84}}).Grown(2.0f);
    IconStyle::Body(c, grip, Colour::Hex(0x4a4e68), {2.4f, true, false, 1.6f});
    // Runs from x = 48 to 88, and the frame reaches 64, so the first 16 units are hidden inside
    // it.
    const Shape barrel = Shape::RoundBox(68, 42, 20, 6, 3);
    IconStyle::Body(c, barrel, Colour::Hex(0x9aa4c4), {2.4f, true, true, 1.6f});
    const Shape muzzle = Shape::RoundBox(89, 42, 4, 9, 2);
    IconStyle::Body(c, muzzle, Colour::Hex(0x5a6488), {2.2f, false, false, 1.2f});
    const Shape frame = Shape::RoundBox(38, 46, 26, 13, 7);
    IconStyle::Body(c, frame, body, {2.6f, true, true, 2.8f});
    // The plasma cell.
    const Shape cell = Shape::RoundBox(40, 46, 13, 6, 5);
    // Laid on the finished frame, so the green light falls on the casing around the cell.
    c.Glow(cell, 9, Colour::Hex(0x49ff8a, 0.6f));
    c.Fill(cell.Grown(1.6f), Paint(IconStyle::Ink(body)));
    c.Fill(cell, Paint::Linear(0, 40, 0, 52, Colour::Hex(0xd8ffe0), Colour::Hex(0x19d65a)));
    c.Fill(Shape::Capsule(31, 46, 49, 46, 1.2f), Paint(WHITE.WithAlpha(0.8f)));
    // Comes last and is centred at the muzzle's front, so the light lies over the metal as well as
    // in front of it.
    c.Glow(Shape::Circle(94, 42, 2), 8, Colour::Hex(0x49ff8a, 0.8f));
}

void Mutant(Canvas& c) {
    const Colour skin = Colour::Hex(0x9a5cf5);
    // Tentacles first, curling below the head.
    const float tips[5][4] = {
        {26, 66, 14, 90}, {38, 70, 34, 94}, {50, 72, 54, 96}, {62, 70, 70, 93}, {74, 66, 88, 88}};
    // A row holds the middle of the base and then the tip. The path is created inside the loop, so
    // each tentacle starts with no points.
    for (const auto& t : tips) {
        Path p;
        // One curve goes from the left of the base to the tip and another returns to the right, 12
        // units apart at the base and meeting in a point. The first row runs (20, 66), (14, 90),
        // (32, 66), and the polygon closes across the base.
        p.MoveTo(t[0] - 6, t[1])
            .QuadTo((t[0] + t[2]) * 0.5f - 6, t[3] - 8, t[2], t[3])
            .QuadTo((t[0] + t[2]) * 0.5f + 6, t[3] - 12, t[0] + 6, t[1]);
        IconStyle::Body(c, p.ToShape(), skin.Darker(0.12f), {2.2f, true, false, 1.5f});
    }
    // Skull and jaw become one shape, so there is no outline between them; painted after the
    // tentacles, it overlaps their upper ends.
    const Shape head = Shape::Ellipse(50, 44, 34, 30).Union(Shape::Ellipse(50, 62, 28, 12));
    IconStyle::Body(c, head, skin, {2.6f, true, true, 3.0f});
    // Warts and the one big eye.
    c.Fill(Shape::Circle(26, 36, 3)
               .Union(Shape::Circle(74, 30, 2.4f))
               .Union(Shape::Circle(70, 58, 2.6f)),
           Paint(Colour::Hex(0xc8a0ff)));
    const Shape eye = Shape::Ellipse(50, 44, 16, 14);
    c.Fill(eye.Grown(2.2f), Paint(IconStyle::Ink(skin)));
    // The white is brightest at (46, 40), up and left of the eye's centre, which makes the ball
    // look round and lit from there.
    c.Fill(eye,
           Paint::Radial(46, 40, 20, Paint::Stops{{0.0f, WHITE}, {1.0f, Colour::Hex(0xe4e0a0)}}));
    // Iris and pupil share the centre (52, 46), a little right of and below the eye's centre. Move
    // both to turn the gaze.
    c.Fill(Shape::Circle(52, 46, 8), Paint::Radial(52, 46, 8,
                                                   Paint::Stops{{0.0f, Colour::Hex(0xfff04a)},
                                                                {1.0f, Colour::Hex(0xff8a00)}}));
    c.Fill(Shape::Ellipse(52, 46, 2.2f, 6), Paint(Colour::Hex(0x140a20)));
    // Comes after the iris and pupil so that the glint lies on top of them.
    c.Fill(Shape::Circle(45, 39, 3), Paint(WHITE));
    IconStyle::Line(c, 38, 64, 62, 64, 2.4f, IconStyle::Ink(skin));
    // The fangs hang from the mouth line at y = 64 and are painted after it, so their white covers
    // the line where they begin.
    c.Fill(Shape::Polygon({{42, 64}, {46, 64}, {44, 69}})
               .Union(Shape::Polygon({{54, 64}, {58, 64}, {56, 69}})),
           Paint(WHITE));
}

}  // namespace

// Pairs each name with its painter and makes one recipe per pair, in table order. A new icon needs
// a painter and a row here.
std::vector<SpriteRecipe> ResourceIconArt::Recipes(int size) {
    // The painters are plain functions taking a canvas, so one pointer type holds them and no
    // state has to be kept with the recipe.
    const std::pair<const char*, Draw> table[] = {
        {"res_soft", Soft},
        {"res_hard", Hard},
        {"res_wood", Wood},
        {"res_metals", Metals},
        {"res_antediluvian_technology", AntediluvianTechnology},
        {"res_minerals", Minerals},
        {"res_organic", Organic},
        {"res_radioactive_elements", RadioactiveElements},
        {"res_coal", Coal},
        {"res_ingots", Ingots},
        {"res_chemicals", Chemicals},
        {"res_computer", Computer},
        {"res_precious_stones", PreciousStones},
        {"res_radioactive_fuel", Canister},
        {"res_armor", Armor},
        {"res_medicines", Medicines},
        {"res_robot", Robot},
        {"res_plasmagun", Plasmagun},
        {"res_mutant", Mutant},
    };
    std::vector<SpriteRecipe> recipes;
    for (const auto& [name, draw] : table) {
        // The last argument is the 100-unit square that the coordinates above are written for;
        // size sets the pixels alone, so icons scale without changes to the painters.
        recipes.push_back(SpriteRecipe::Painted(name, draw, size, size, 100.0f));
    }
    return recipes;
}

}  // namespace Art
