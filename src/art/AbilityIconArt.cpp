// AbilityIconArt: one picture per research, the star charts sharing a map with their own
// marker.
#include "art/AbilityIconArt.h"

#include <utility>

#include "art/ArtMath.h"
#include "art/Canvas.h"
#include "art/IconParts.h"
#include "art/IconStyle.h"
#include "art/Path.h"

namespace Art {

namespace {

using Draw = void (*)(Canvas&);
// Paints the research icons from vector shapes laid out on a scale of 100, with y growing
// downwards. Recipes pairs each sprite name with a function that takes just the canvas; that
// function lays a coloured card first and stacks shapes on it, so later calls cover earlier ones.
// Chart, Dial, Hammer and RecycleLoop are parts drawn over a card by the icons that need them.
// Details such as grid lines and grooves are cut to the shape beneath, so they must follow it and
// move with it.
const Colour WHITE = Colour::Hex(0xffffff);
// Turns degrees into the radians that Sin and Cos take. In the sums written out below, 0 points up
// and angles grow clockwise, so a direction is (sin a, -cos a): 90 degrees gives (1, 0), to the
// right.
const float DEG = ArtMath::PI / 180.0f;

// The card colour sorts the icons into families; navy is for those that show a chart sheet. A card
// has to be the first call of an icon, since it would cover whatever was drawn before it.
void NavyCard(Canvas& c) {
    IconStyle::CardBadge(c, Colour::Hex(0x3a5cd8), Colour::Hex(0x1a1660));
}
void TealCard(Canvas& c) {
    IconStyle::CardBadge(c, Colour::Hex(0x1fb8b0), Colour::Hex(0x0c4a66));
}
void AmberCard(Canvas& c) {
    IconStyle::CardBadge(c, Colour::Hex(0xf0a23a), Colour::Hex(0x8a3414));
}
void VioletCard(Canvas& c) {
    IconStyle::CardBadge(c, Colour::Hex(0x9a4ce8), Colour::Hex(0x34145e));
}
void GreenCard(Canvas& c) {
    IconStyle::CardBadge(c, Colour::Hex(0x4cc85a), Colour::Hex(0x125a3a));
}

// A parchment star chart, tilted, with a grid, a few stars and a dotted route to (tx, ty).
void Chart(Canvas& c, float tx, float ty) {
    // Tilted by 8 degrees about its own centre. The grid lines below get the same turn about the
    // same point, which keeps them square to the sheet's edges.
    const Shape sheet = Shape::RoundBox(50, 52, 32, 28, 3).Turned(-8.0f * DEG, 50, 52);
    IconStyle::Body(c, sheet, Colour::Hex(0xf4e2b4), {2.2f, true, false, 2.0f});
    const Colour grid = Colour::Hex(0x6a8ac8, 0.5f);
    for (int i = 0; i < 4; ++i) {
        // Gives 28, 42, 56 and 70: the x of the upright lines and, 3 lower, the y of the level
        // ones. The lines are made longer than the sheet and then cut to it, so they still reach
        // its edges after the turn.
        const float t = 28.0f + 14.0f * static_cast<float>(i);
        c.Fill(Shape::Capsule(t, 10, t, 94, 0.6f).Turned(-8.0f * DEG, 50, 52).Intersect(sheet),
               Paint(grid), Blend::Atop);
        c.Fill(
            Shape::Capsule(6, t + 3, 94, t + 3, 0.6f).Turned(-8.0f * DEG, 50, 52).Intersect(sheet),
            Paint(grid), Blend::Atop);
    }
    const float stars[4][2] = {{30, 36}, {40, 70}, {70, 30}, {62, 74}};
    for (const auto& s : stars) {
        c.Fill(Shape::Star(s[0], s[1], 4, 3.0f, 1.0f, 0.0f), Paint(Colour::Hex(0x3a4a90)));
    }
    // The dotted route from the home star at the lower left.
    const float hx = 28;
    const float hy = 70;
    for (int i = 0; i <= 6; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        const float x = hx + (tx - hx) * t;
        // The straight way to the target is lifted by half a sine wave: 10 units in the middle and
        // nothing at either end, so the route starts and lands exactly. For a target of (66, 46)
        // the middle dot would lie at (47, 58) and is raised to (47, 48).
        const float y = hy + (ty - hy) * t - 10.0f * ArtMath::Sin(t * ArtMath::PI);
        c.Fill(Shape::Circle(x, y, 1.5f), Paint(Colour::Hex(0xd0402a)));
    }
    // Drawn last to cover the route's first dot, which has the same centre and less than half the
    // radius.
    c.Fill(Shape::Circle(hx, hy, 3.2f), Paint(Colour::Hex(0xffb020)));
}

// A gauge whose `needle` is an angle in radians, 0 straight up and positive to the right.
// Positions scale with `r`, but line widths are fixed, so a much smaller dial would look heavier.
void Dial(Canvas& c, float cx, float cy, float r, float needle) {
    const Shape face = Shape::Circle(cx, cy, r);
    IconStyle::Body(c, face, Colour::Hex(0xeef4ff), {2.0f, true, false, 1.4f});
    for (int i = 0; i < 5; ++i) {
        // Five ticks over the upper half, at -90, -45, 0, 45 and 90 degrees, each from 0.62 to
        // 0.82 of the radius.
        const float a = (-90.0f + 45.0f * static_cast<float>(i)) * DEG;
        IconStyle::Line(c, cx + r * 0.62f * ArtMath::Sin(a), cy - r * 0.62f * ArtMath::Cos(a),
                        cx + r * 0.82f * ArtMath::Sin(a), cy - r * 0.82f * ArtMath::Cos(a), 1.4f,
                        Colour::Hex(0x2a3450));
    }
    // The red band fills the last step of the scale, from 45 to 90 degrees. The icons here set the
    // needle to 30 and -30, short of it.
    c.Fill(Shape::Ring(cx, cy, r * 0.72f, r * 0.14f)
               .Intersect(Shape::Sector(cx, cy, r, 45.0f * DEG, 90.0f * DEG)),
           Paint(Colour::Hex(0xff4040)));
    IconStyle::Line(c, cx, cy, cx + r * 0.7f * ArtMath::Sin(needle),
                    cy - r * 0.7f * ArtMath::Cos(needle), 2.2f, Colour::Hex(0xe02020));
    // The hub comes after the needle to hide where it starts.
    c.Fill(Shape::Circle(cx, cy, r * 0.16f), Paint(Colour::Hex(0x2a3450)));
}

// A curved arrow round (cx, cy) from angle a to b (clockwise from up).
Shape ArcArrow(float cx, float cy, float r, float a, float b, float width) {
    // The ring sets the thickness and the sector the length of the arc. The sector only has to
    // reach beyond the ring's outer edge, hence 1.5 times the radius.
    const Shape arc =
        Shape::Ring(cx, cy, r, width).Intersect(Shape::Sector(cx, cy, r * 1.5f, a, b));
    const float tx = ArtMath::Cos(b);  // tangent, clockwise
    const float ty = ArtMath::Sin(b);
    const float px = cx + r * ArtMath::Sin(b);
    const float py = cy - r * ArtMath::Cos(b);
    // The normal at the arc's end carries the two base corners of the head and the tangent carries
    // its tip. For a width of 7, h is 11.2: the base is 22.4 across and the tip lies 14.56 ahead,
    // so the arrow reaches further than angle `b`.
    const float nx = ArtMath::Sin(b);
    const float ny = -ArtMath::Cos(b);
    const float h = width * 1.6f;
    const Shape head = Shape::Polygon({{px + tx * h * 1.3f, py + ty * h * 1.3f},
                                       {px + nx * h, py + ny * h},
                                       {px - nx * h, py - ny * h}});
    return arc.Union(head);
}

// Three arrows start at 12, 132 and 252 degrees. Each arc covers 80 of its 120 degrees; at a
// radius of 31 the head takes about 25 more, which leaves a small gap before the next tail. A
// longer arc or a wider arrow would close it.
void RecycleLoop(Canvas& c, float cx, float cy, float r, const Colour& col) {
    for (int i = 0; i < 3; ++i) {
        const float a = (static_cast<float>(i) * 120.0f + 12.0f) * DEG;
        IconStyle::Body(c, ArcArrow(cx, cy, r, a, a + 80.0f * DEG, 7.0f), col,
                        {2.0f, true, false, 1.4f});
    }
}

void Scanner(Canvas& c) {
    TealCard(c);
    const float stars[5][3] = {
        {72, 22, 3}, {84, 40, 2.4f}, {62, 14, 2}, {80, 60, 2}, {56, 30, 1.8f}};
    for (const auto& s : stars) {
        IconStyle::Sparkle(c, s[0], s[1], s[2] * 1.6f, Colour::Hex(0xe0fbff));
    }
    // Sweep arcs from the dish.
    for (int i = 0; i < 3; ++i) {
        // Radii of 16, 26 and 36 with opacities of 0.9, 0.7 and 0.5, so the sweep fades as it
        // spreads to the upper right.
        const float r = 16.0f + 10.0f * static_cast<float>(i);
        c.Fill(
            Shape::Ring(44, 56, r, 2.4f).Intersect(Shape::Sector(44, 56, 60, 20 * DEG, 70 * DEG)),
            Paint(Colour::Hex(0x9dfff0, 0.9f - 0.2f * static_cast<float>(i))));
    }
    IconStyle::Body(c, Shape::Polygon({{36, 86}, {56, 86}, {50, 66}, {42, 66}}),
                    Colour::Hex(0x7a86a8));
    // The dish is a disc of radius 19 cut by a box turned about the disc's centre. Before the
    // turn, the box's right and top edges lie 10 units from that centre and slice the disc; the
    // other two lie 30 away and never touch it.
    IconStyle::Body(c,
                    Shape::Circle(40, 60, 19)
                        .Intersect(Shape::RoundBox(30, 70, 20, 20, 0).Turned(-40 * DEG, 40, 60)),
                    Colour::Hex(0xdce6f6), {2.4f, true, true, 2.0f});
    IconStyle::Line(c, 40, 60, 54, 46, 2.4f, Colour::Hex(0x3a4668));
    c.Glow(Shape::Circle(55, 45, 2.5f), 6, Colour::Hex(0x9dfff0, 0.8f));
    c.Fill(Shape::Circle(55, 45, 3), Paint(Colour::Hex(0xff5050)));
}

// Drawn upright and then turned: handle and head share the angle and the pivot (50, 50), so they
// stay joined at any angle. The head comes second to cover the handle's top.
void Hammer(Canvas& c, float angle) {
    const Shape handle = Shape::RoundBox(50, 58, 4, 26, 2).Turned(angle, 50, 50);
    IconStyle::Body(c, handle, Colour::Hex(0xb8783a), {2.2f, true, true, 1.4f});
    const Shape head = Shape::RoundBox(50, 30, 15, 7, 2).Turned(angle, 50, 50);
    IconStyle::Body(c, head, Colour::Hex(0x8a96b4), {2.4f, true, true, 2.0f});
}

void Workshop(Canvas& c) {
    AmberCard(c);
    IconStyle::Body(c, Shape::RoundBox(50, 74, 34, 5, 2), Colour::Hex(0x9a5a2b));
    IconStyle::Body(c, Shape::RoundBox(26, 84, 3, 8, 1).Union(Shape::RoundBox(74, 84, 3, 8, 1)),
                    Colour::Hex(0x6a3a1a), {2.0f, false, false, 1.0f});
    // The tools follow the bench so that they lie over it.
    Hammer(c, -40 * DEG);
    IconStyle::Body(c, IconParts::Wrench(70, 66, 34, 28, 6), Colour::Hex(0xd0dcee),
                    {2.4f, true, true, 2.0f});
}

void Drills(Canvas& c) {
    AmberCard(c);
    IconStyle::Body(c, Shape::RoundBox(50, 22, 14, 10, 4), Colour::Hex(0x3d4a6e));
    IconStyle::Body(c, Shape::RoundBox(50, 34, 18, 4, 2), Colour::Hex(0xffd54a));
    const Shape bit = Shape::Polygon({{32, 38}, {68, 38}, {54, 74}, {46, 74}});
    IconStyle::Body(c, bit, Colour::Hex(0xc8d4ea), {2.4f, true, true, 2.0f});
    for (int i = 0; i < 3; ++i) {
        // Grooves at y = 44, 53 and 62 with half-widths of 15, 11 and 7, narrowing with the bit.
        // Cutting them to the bit trims the ends that slope out past its sides.
        const float y = 44.0f + 9.0f * static_cast<float>(i);
        const float w = 15.0f - 4.0f * static_cast<float>(i);
        c.Fill(Shape::Capsule(50 - w, y, 50 + w, y + 5, 1.4f).Intersect(bit),
               Paint(Colour::Hex(0x5a6a90, 0.9f)), Blend::Atop);
    }
    // The lower point and the crown share the edge at y = 76. Joining them first lets the glow and
    // the outline run round the whole gem instead of round each half.
    const Shape diamond = Shape::Polygon({{42, 76}, {58, 76}, {50, 92}})
                              .Union(Shape::Polygon({{42, 76}, {46, 71}, {54, 71}, {58, 76}}));
    c.Glow(diamond, 8, Colour::Hex(0x9ff8ff, 0.7f));
    IconStyle::Body(c, diamond, Colour::Hex(0xaef6ff), {2.0f, false, false, 1.0f});
    IconStyle::Sparkle(c, 62, 82, 7, WHITE);
}

void OuterCharts(Canvas& c) {
    NavyCard(c);
    // The route ends at the point given here, and the marker is drawn there afterwards to cover
    // the last dot. The two positions have to be changed together, as in the other chart icons.
    Chart(c, 66, 46);
    IconParts::Planet(c, 66, 46, 10, Colour::Hex(0x3cd860), false);
}

void Thrusters(Canvas& c) {
    VioletCard(c);
    const Shape flame =
        Shape::Ellipse(50, 72, 13, 22).Union(Shape::Polygon({{38, 70}, {62, 70}, {50, 96}}));
    c.Glow(flame, 12, Colour::Hex(0x40a0ff, 0.6f));
    // The flame is painted before the bell, which hides its top: the flame starts at y = 50 and
    // the bell reaches down to 56. The gradient fades it to 0.2 opacity near the tip.
    c.Fill(flame, Paint::Linear(0, 52, 0, 94, Colour::Hex(0x8ae0ff), Colour::Hex(0x2a50ff, 0.2f)),
           Blend::Add);
    c.Fill(Shape::Ellipse(50, 66, 6, 14), Paint(Colour::Hex(0xeaffff, 0.9f)), Blend::Add);
    IconStyle::Body(c, Shape::RoundBox(50, 20, 16, 10, 4), Colour::Hex(0x8a96b4));
    const Shape bell = Shape::Polygon({{40, 28}, {60, 28}, {70, 56}, {30, 56}});
    IconStyle::Body(c, bell, Colour::Hex(0x5a648a), {2.6f, true, true, 2.6f});
    // The band is 36 wide while the bell is only about 27 wide at y = 38, so the cut makes its
    // ends follow the slanted sides.
    c.Fill(Shape::RoundBox(50, 38, 18, 2, 1).Intersect(bell), Paint(Colour::Hex(0xffb040)),
           Blend::Atop);
    c.Fill(Shape::Ellipse(50, 56, 20, 4), Paint(Colour::Hex(0xb8f0ff)));
}

void BeltSurvey(Canvas& c) {
    TealCard(c);
    c.Fill(Shape::Ellipse(50, 56, 36, 14).Outline(1.2f), Paint(Colour::Hex(0xbff6ff, 0.5f)));
    for (int i = 0; i < 9; ++i) {
        // Nine rocks stand 40 degrees apart on the ellipse drawn above, whose 36 and 14 are
        // repeated in the sums below. The first, at 10 degrees, lands near (56.3, 42.2). The sizes
        // run 4, 6, 8 and start over.
        const float a = (static_cast<float>(i) * 40.0f + 10.0f) * DEG;
        const float x = 50 + 36 * ArtMath::Sin(a);
        const float y = 56 - 14 * ArtMath::Cos(a);
        const float r = 4.0f + 2.0f * static_cast<float>(i % 3);
        IconStyle::Body(c, IconParts::Rock(x, y, r, 90u + static_cast<std::uint32_t>(i), 0.2f),
                        Colour::Hex(0x9a8470), {1.6f, false, false, 1.2f});
    }
    // A map pin with a gem.
    Path pin;
    // Only the left half is traced, from the point at (50, 60) up to the top at (50, 16). The
    // mirror line is x = 50, so both ends must stay on it for the halves to meet.
    pin.MoveTo(50, 60).CubicTo(44, 50, 36, 44, 36, 34).CubicTo(36, 20, 50, 16, 50, 16);
    IconStyle::Body(c, pin.MirroredShape(50), Colour::Hex(0xff4a6a));
    const Shape gem = Shape::Polygon({{44, 30}, {56, 30}, {50, 40}})
                          .Union(Shape::Polygon({{44, 30}, {47, 26}, {53, 26}, {56, 30}}));
    // The same gem grown by 1.2 and filled dark beforehand, which leaves a rim round the bright
    // one.
    c.Fill(gem.Grown(1.2f), Paint(Colour::Hex(0x5a1030)));
    c.Fill(gem, Paint(Colour::Hex(0xb8fbff)));
}

void Radar(Canvas& c) {
    VioletCard(c);
    c.Glow(Shape::Circle(56, 46, 8), 10, Colour::Hex(0x80e0ff, 0.5f));
    const Shape comet = IconParts::CometTail(56, 46, 9, 34, -135 * DEG);
    // The gradient runs from the head at (56, 46) towards the upper left and drops to 0.3 opacity,
    // so the tail thins out away from the head.
    c.Fill(comet, Paint::Linear(56, 46, 30, 20, Colour::Hex(0xe8fbff), Colour::Hex(0x60a0ff, 0.3f)),
           Blend::Add);
    IconStyle::Body(c, Shape::Circle(56, 46, 8), Colour::Hex(0xaee8ff), {2.0f, false, true, 1.4f});
    const Colour red = Colour::Hex(0xff4a4a);
    // The four ticks are centred 26 units from the middle and 16 long, so each crosses the ring at
    // 20. Ring and ticks become one shape so that the dark copy, grown by 1.4, borders the whole
    // sight with no seams where they meet.
    const Shape cross = Shape::Ring(56, 46, 20, 3.2f)
                            .Union(Shape::RoundBox(56, 20, 1.6f, 8, 1))
                            .Union(Shape::RoundBox(56, 72, 1.6f, 8, 1))
                            .Union(Shape::RoundBox(30, 46, 8, 1.6f, 1))
                            .Union(Shape::RoundBox(82, 46, 8, 1.6f, 1));
    c.Fill(cross.Grown(1.4f), Paint(Colour::Hex(0x3a0a14)));
    c.Fill(cross, Paint(red));
}

void FrontierCharts(Canvas& c) {
    NavyCard(c);
    Chart(c, 74, 34);
    // Two units right of and above the route's end, yet with a radius of 10 it still covers the
    // last dot.
    IconParts::Planet(c, 76, 32, 10, Colour::Hex(0x9aa2b4), true);
}

void Holds(Canvas& c) {
    GreenCard(c);
    const Colour crate = Colour::Hex(0x4a90e0);
    const Shape lid = Shape::Polygon({{22, 44}, {40, 30}, {44, 34}, {28, 48}}).Grown(1.0f);
    const Shape box = Shape::RoundBox(50, 66, 28, 18, 3);
    IconStyle::Body(c, box, crate, {2.6f, true, true, 2.6f});
    c.Fill(Shape::RoundBox(50, 50, 26, 3, 1), Paint(crate.Darker(0.55f)));
    for (int i = 0; i < 3; ++i) {
        c.Fill(Shape::RoundBox(34.0f + 16.0f * static_cast<float>(i), 68, 1.6f, 14, 1),
               Paint(crate.Darker(0.35f).WithAlpha(0.8f)), Blend::Atop);
    }
    // The lid is drawn after the box and its slats because it overlaps the upper left edge. The
    // arrow follows, starting at y = 52, inside the box whose top is at 48, so it seems to rise
    // out of it.
    IconStyle::Body(c, lid, crate.Lighter(0.2f), {2.2f, true, false, 1.4f});
    const Shape arrow = IconParts::Arrow(62, 52, 62, 14, 8);
    c.Glow(arrow, 6, Colour::Hex(0xb0ff60, 0.5f));
    IconStyle::Body(c, arrow, Colour::Hex(0x7aff4a), {2.2f, true, true, 1.6f});
}

void HotZone(Canvas& c) {
    NavyCard(c);
    Chart(c, 66, 44);
    // Laid down before the planet, which covers the middle and leaves a halo around itself.
    c.Glow(Shape::Circle(66, 44, 10), 14, Colour::Hex(0x8aff40, 0.8f));
    IconParts::Planet(c, 66, 44, 10, Colour::Hex(0x8aff3a), false);
}

void CrystalRim(Canvas& c) {
    NavyCard(c);
    Chart(c, 66, 44);
    const Shape crystal = Shape::Regular(66, 44, 6, 12, 0.0f);
    IconStyle::Body(c, crystal, Colour::Hex(0x7fe0ff), {2.2f, true, false, 1.5f});
    // The three tinted facets use the corners of the hexagon itself: with radius 12, 12 * sin 60
    // is about 10.4, so x is 66 or 10.4 to either side, and y is 44 with 6 or 12 added or taken
    // away. A new centre or radius for the crystal means working these out again.
    c.Fill(Shape::Polygon({{66, 32}, {76.4f, 38}, {66, 44}}), Paint(WHITE.WithAlpha(0.55f)),
           Blend::Atop);
    c.Fill(Shape::Polygon({{66, 56}, {55.6f, 50}, {66, 44}}), Paint(Colour::Hex(0x2a70c0, 0.55f)),
           Blend::Atop);
    c.Fill(Shape::Polygon({{76.4f, 50}, {66, 56}, {66, 44}}), Paint(Colour::Hex(0x4aa0e0, 0.5f)),
           Blend::Atop);
    IconStyle::Sparkle(c, 74, 34, 5, WHITE);
}

void AncientSignal(Canvas& c) {
    TealCard(c);
    for (int i = 0; i < 3; ++i) {
        // Arcs of radius 12, 21 and 30 round (50, 30), each kept to 55 degrees on either side of
        // straight up, so they spread above the tower.
        const float r = 12.0f + 9.0f * static_cast<float>(i);
        const Shape arc =
            Shape::Ring(50, 30, r, 2.8f).Intersect(Shape::Sector(50, 30, 60, -55 * DEG, 55 * DEG));
        c.Glow(arc, 4, Colour::Hex(0x60ffd8, 0.4f));
        c.Fill(arc, Paint(Colour::Hex(0xb0fff0)));
    }
    // A broken tower: tapering column with a jagged top.
    const Shape tower =
        Shape::Polygon({{38, 88}, {62, 88}, {57, 42}, {54, 38}, {51, 44}, {47, 36}, {43, 42}});
    IconStyle::Body(c, tower, Colour::Hex(0xa89c88), {2.4f, true, true, 2.4f});
    // The two joint lines stop just inside the slanted sides; the lower one is 18 long against 16,
    // because the tower widens downwards.
    IconStyle::Line(c, 42, 58, 58, 58, 1.4f, Colour::Hex(0x5a5040, 0.8f));
    IconStyle::Line(c, 41, 72, 59, 72, 1.4f, Colour::Hex(0x5a5040, 0.8f));
    c.Glow(Shape::Circle(50, 50, 3), 6, Colour::Hex(0x60ffd8, 0.8f));
    c.Fill(Shape::Circle(50, 50, 3), Paint(Colour::Hex(0xd0fff8)));
    IconStyle::Body(c, IconParts::Rock(30, 86, 5, 5, 0.2f), Colour::Hex(0x8a7e6a),
                    {1.8f, false, false, 1.0f});
}

void RelicCharts(Canvas& c) {
    NavyCard(c);
    Chart(c, 66, 44);
    // The glow goes under the gear, and both sit on the route's end.
    c.Glow(Shape::Circle(66, 44, 9), 8, Colour::Hex(0x40ffe0, 0.6f));
    IconStyle::Body(c, IconParts::Gear(66, 44, 8, 13, 9.5f, 4), Colour::Hex(0xc98b3a),
                    {2.0f, true, true, 1.5f});
}

void CoreWorlds(Canvas& c) {
    NavyCard(c);
    Chart(c, 64, 44);
    const Shape star = Shape::Star(64, 44, 8, 16, 6, 0.0f);
    c.Glow(Shape::Circle(64, 44, 8), 14, Colour::Hex(0xff9a20, 0.6f), Blend::Over);
    c.Fill(star.Grown(1.6f), Paint(Colour::Hex(0x8a3a00)));
    // The gradient's radius equals the star's outer radius of 16, so the orange is reached right
    // at the tips. Yellow falls at 0.35 * 16 = 5.6, close to the inner corners at 6.
    c.Fill(star, Paint::Radial(64, 44, 16,
                               Paint::Stops{{0.0f, WHITE},
                                            {0.35f, Colour::Hex(0xffe060)},
                                            {1.0f, Colour::Hex(0xff8a10)}}));
}

void EdgeOfMap(Canvas& c) {
    NavyCard(c);
    std::vector<Point> torn{{20, 22}, {62, 22}};
    // Zigzags down the right side from the corner at (62, 22), in steps of 7, with x at 62 for
    // even points and 56 for odd ones. Point 8 ends at (62, 78), level with the last corner, which
    // closes the sheet.
    for (int i = 0; i <= 8; ++i) {
        const float y = 22.0f + 7.0f * static_cast<float>(i);
        torn.push_back({(i % 2 == 0) ? 62.0f : 56.0f, y});
    }
    torn.push_back({20, 78});
    const Shape sheet = Shape::Polygon(std::move(torn));
    IconStyle::Body(c, sheet, Colour::Hex(0xf4e2b4), {2.2f, true, false, 1.6f});
    for (int i = 0; i < 3; ++i) {
        // Grid positions 32, 44 and 56. This sheet isn't tilted, so the lines need no turn, but
        // they are still cut to it, which makes the level ones stop at the torn edge.
        const float t = 32.0f + 12.0f * static_cast<float>(i);
        c.Fill(Shape::Capsule(t, 20, t, 80, 0.6f).Intersect(sheet),
               Paint(Colour::Hex(0x6a8ac8, 0.5f)), Blend::Atop);
        c.Fill(Shape::Capsule(18, t + 4, 64, t + 4, 0.6f).Intersect(sheet),
               Paint(Colour::Hex(0x6a8ac8, 0.5f)), Blend::Atop);
    }
    c.Fill(Shape::Star(34, 40, 4, 3, 1, 0), Paint(Colour::Hex(0x3a4a90)));
    // Starts on the sheet and ends at x = 88, well past the torn edge at 62. It is drawn after the
    // sheet so that it crosses over the tear.
    const Shape arrow = IconParts::Arrow(40, 60, 88, 50, 8);
    c.Glow(arrow, 6, Colour::Hex(0xffd040, 0.5f));
    IconStyle::Body(c, arrow, Colour::Hex(0xffc42e), {2.2f, true, true, 1.6f});
}

void WorkshopTuning(Canvas& c) {
    AmberCard(c);
    IconStyle::Body(c, IconParts::Gear(42, 54, 10, 28, 21, 9), Colour::Hex(0x8a96b4),
                    {2.4f, true, true, 2.4f});
    IconStyle::Body(c, IconParts::Wrench(20, 84, 54, 46, 6), Colour::Hex(0xe0e8f4),
                    {2.2f, true, true, 1.8f});
    // Comes last, so that the dial covers the part of the gear beneath it.
    Dial(c, 72, 30, 14, 30 * DEG);
}

void Recycler(Canvas& c) {
    GreenCard(c);
    RecycleLoop(c, 50, 52, 31, Colour::Hex(0x6aff5a));
    const Shape flask = IconParts::Flask(50, 66, 20);
    // Three layers, in this order: a dark copy grown by 2 for the rim, the glass at 0.7 opacity,
    // which lets some of that dark through, and the liquid. The liquid gets the same 50, 66, 20 as
    // the flask and must keep them to fit inside it.
    c.Fill(flask.Grown(2.0f), Paint(Colour::Hex(0x103a20)));
    c.Fill(flask, Paint(Colour::Hex(0xdff4ff, 0.7f)));
    c.Fill(IconParts::FlaskLiquid(50, 66, 20, 0.6f), Paint(Colour::Hex(0x40d8ff)));
}

void RecyclerTuning(Canvas& c) {
    GreenCard(c);
    RecycleLoop(c, 50, 52, 31, Colour::Hex(0x6aff5a));
    // Takes the flask's place inside the same loop as in Recycler. The dial's radius of 14 stays
    // well clear of the arrows at 31.
    Dial(c, 50, 52, 14, -30 * DEG);
}

}  // namespace

// Makes one recipe per row, in the table's order. The pictures come out `size` by `size`, while
// the functions draw on the scale of 100 passed last, so their coordinates don't depend on the
// size. A new icon needs a function that takes only the canvas, and a row here.
std::vector<SpriteRecipe> AbilityIconArt::Recipes(int size) {
    const std::pair<const char*, Draw> table[] = {
        {"ability_scanner", Scanner},
        {"ability_workshop", Workshop},
        {"ability_drills", Drills},
        {"ability_outer_charts", OuterCharts},
        {"ability_thrusters", Thrusters},
        {"ability_belt_survey", BeltSurvey},
        {"ability_radar", Radar},
        {"ability_frontier_charts", FrontierCharts},
        {"ability_holds", Holds},
        {"ability_hot_zone", HotZone},
        {"ability_crystal_rim", CrystalRim},
        {"ability_ancient_signal", AncientSignal},
        {"ability_relic_charts", RelicCharts},
        {"ability_core_worlds", CoreWorlds},
        {"ability_edge_of_map", EdgeOfMap},
        {"ability_workshop_tuning", WorkshopTuning},
        {"ability_recycler", Recycler},
        {"ability_recycler_tuning", RecyclerTuning},
    };
    std::vector<SpriteRecipe> recipes;
    for (const auto& [name, draw] : table) {
        recipes.push_back(SpriteRecipe::Painted(name, draw, size, size, 100.0f));
    }
    return recipes;
}

}  // namespace Art
