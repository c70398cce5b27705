// ShipArt: mirrored outlines in the icon style, with glass, panel lines, lights and flames.
#include "art/ShipArt.h"

#include <string>

#include "art/ArtMath.h"
#include "art/Canvas.h"
#include "art/IconStyle.h"
#include "art/Path.h"
#include "art/SpriteNames.h"

namespace Art {

namespace {

// Paints each ship as layered vector shapes in a square about 100 units wide, centred on x = 50.
// Curved outlines are drawn as a right half starting and ending on the centre line, then mirrored,
// so both halves meet without a gap. Later calls paint over earlier ones, so the order of calls is
// the stacking order: flames and wings first, then bodies, markings, glass and lights. Nothing is
// drawn when the recipes are built; they carry the drawing functions, which run when a sprite is
// needed.
const Colour WHITE = Colour::Hex(0xffffff);

// A flame streaming down from (x, y).
void Flame(Canvas& c, float x, float y, float width, float length, const Colour& colour) {
    // Half of the flame: it bulges to the right of x and returns to it at y + length, the tip. The
    // ellipse joined on below rounds off the root, which would otherwise start as a point.
    Path p;
    p.MoveTo(x, y).CubicTo(x + width * 0.7f, y + length * 0.25f, x + width * 0.35f,
                           y + length * 0.7f, x, y + length);
    const Shape outer = p.MirroredShape(x).Union(Shape::Ellipse(x, y, width * 0.5f, width * 0.25f));
    c.Glow(outer, width * 0.9f, colour.WithAlpha(0.45f));
    c.FillSoft(outer, width * 0.12f,
               Paint::Linear(0, y, 0, y + length, colour.Lighter(0.3f), colour.WithAlpha(0.0f)),
               Blend::Add);
    // The hot core uses half the side reach of the outer flame and 0.6 of its length. For width 11
    // and length 15 the control points reach 3.85 instead of 7.7, and the tip sits 9 below the
    // root instead of 15. It is added on top, so the root turns nearly white.
    Path core;
    core.MoveTo(x, y).CubicTo(x + width * 0.35f, y + length * 0.2f, x + width * 0.18f,
                              y + length * 0.45f, x, y + length * 0.6f);
    c.FillSoft(
        core.MirroredShape(x), width * 0.08f,
        Paint::Linear(0, y, 0, y + length * 0.6f, WHITE, colour.Lighter(0.5f).WithAlpha(0.0f)),
        Blend::Add);
}

void Glass(Canvas& c, const Shape& shape) {
    // The dark shape is 1.6 units larger and lies beneath the glass, so only its rim stays visible
    // as a frame.
    c.Fill(shape.Grown(1.6f), Paint(Colour::Hex(0x14203a)));
    const Box& b = shape.Bounds();
    c.Fill(shape, Paint::Linear(b.x0, b.y0, b.x1, b.y1,
                                Paint::Stops{{0.0f, Colour::Hex(0xc8fbff)},
                                             {0.4f, Colour::Hex(0x38b8f0)},
                                             {1.0f, Colour::Hex(0x143a8a)}}));
    const float w = b.x1 - b.x0;
    const float h = b.y1 - b.y0;
    // The highlight is placed by fractions of the box, up and left of the middle, so it follows
    // any glass size. A box 13 by 22 puts it 4.94 across and 6.6 down, with radii 2.34 and 4.4.
    // The intersection keeps it off the frame.
    c.Fill(Shape::Ellipse(b.x0 + w * 0.38f, b.y0 + h * 0.3f, w * 0.18f, h * 0.2f).Intersect(shape),
           Paint(WHITE.WithAlpha(0.75f)));
}

void Light(Canvas& c, float x, float y, const Colour& colour) {
    c.Glow(Shape::Circle(x, y, 1.2f), 5.0f, colour.WithAlpha(0.7f));
    c.Fill(Shape::Circle(x, y, 1.5f), Paint(colour.Lighter(0.5f)));
}

void MainHull(Canvas& c) {
    const Colour hull = Colour::Hex(0xe4ebf6);
    const Colour accent = Colour::Hex(0xff8a2a);
    const Colour dark = Colour::Hex(0x5a6a90);
    // Wings first, under the fuselage.
    Path wing;
    // Right wing, with its root on the centre line from y = 36 to 72. The fuselage painted later
    // covers the root, so only the part outside it shows.
    wing.MoveTo(50, 36)
        .LineTo(70, 44)
        .LineTo(90, 62)
        .CubicTo(92, 66, 92, 70, 88, 72)
        .LineTo(66, 72)
        .LineTo(50, 72);
    const Shape wings = wing.MirroredShape(50);
    IconStyle::Body(c, wings, Colour::Hex(0xb8c4dc), {2.2f, true, false, 2.2f});
    // Accent on the wing tips.
    const Shape tips =
        Shape::Polygon({{80, 54}, {90, 62}, {92, 68}, {88, 72}, {80, 72}})
            .Union(Shape::Polygon({{20, 54}, {10, 62}, {8, 68}, {12, 72}, {20, 72}}));
    // The left tip is the right one with each x replaced by 100 - x, written out by hand, so a
    // change to one polygon must be made in both. The corners at x = 92 and x = 8 lie outside the
    // curved wing, and the intersection trims them to its edge.
    c.Fill(tips.Intersect(wings), Paint(accent), Blend::Atop);
    IconStyle::Line(c, 58, 50, 82, 66, 1.2f, dark.WithAlpha(0.6f));
    IconStyle::Line(c, 42, 50, 18, 66, 1.2f, dark.WithAlpha(0.6f));
    // The fuselage.
    Path body;
    body.MoveTo(50, 5)
        .CubicTo(58, 10, 63, 24, 63, 40)
        .LineTo(65, 72)
        .CubicTo(65, 82, 60, 88, 55, 90)
        .LineTo(50, 90);
    const Shape fuselage = body.MirroredShape(50);
    IconStyle::Body(c, fuselage, hull, {2.4f, true, true, 2.4f});
    // Stripes and panels.
    c.Fill(Shape::RoundBox(50, 60, 20, 2.2f, 1).Intersect(fuselage), Paint(accent), Blend::Atop);
    // The stripe reaches from x = 30 to 70, wider than the fuselage, so its ends take their shape
    // from the intersection: at y = 65 the side is near x = 64.6.
    c.Fill(Shape::RoundBox(50, 65, 20, 1.2f, 1).Intersect(fuselage), Paint(accent.Darker(0.2f)),
           Blend::Atop);
    // This panel needs no intersection: it ends at x = 59 and y = 84, where the fuselage is still
    // about 11.9 units wide on each side of the centre. A larger panel would need one.
    c.Fill(Shape::RoundBox(50, 76, 9, 8, 2), Paint(dark.WithAlpha(0.35f)), Blend::Atop);
    IconStyle::Line(c, 44, 44, 44, 56, 1.0f, dark.WithAlpha(0.55f));
    IconStyle::Line(c, 56, 44, 56, 56, 1.0f, dark.WithAlpha(0.55f));
    IconStyle::Line(c, 42, 70, 58, 70, 1.0f, dark.WithAlpha(0.5f));
    // A docking ring with a glow in the middle of the back: where the cargo arrives.
    c.Fill(Shape::Ring(50, 50, 6.5f, 2.0f), Paint(dark));
    // Glow before disc, so the bright disc covers the middle and the glow shows only around it,
    // over the dark ring.
    c.Glow(Shape::Circle(50, 50, 3.5f), 5, Colour::Hex(0x40e0ff, 0.6f));
    c.Fill(Shape::Circle(50, 50, 3.5f), Paint(Colour::Hex(0xb8f8ff)));
    Glass(c, Shape::Ellipse(50, 24, 6.5f, 11));
    // The engine block.
    IconStyle::Body(c, Shape::RoundBox(50, 88, 11, 4, 2), Colour::Hex(0x6a7898),
                    {1.8f, false, false, 1.2f});
    // The wing lights sit at mirrored places (11 and 89) but differ in colour, so they cannot come
    // from a mirrored shape. They go on last, above every hull layer.
    Light(c, 11, 69, Colour::Hex(0xff3030));
    Light(c, 89, 69, Colour::Hex(0x30ff60));
    Light(c, 50, 8, WHITE);
}

void MainBoosters(Canvas& c) {
    const Colour pod = Colour::Hex(0x7a88aa);
    // The two pods stand 19 units either side of x = 50. Each flame starts at y = 85, where the
    // pod ends, and the nozzle (y = 82 to 88) is painted afterwards to hide its root. The tip ends
    // at 85 + 15 = 100, so a longer flame would pass y = 100.
    for (const float x : {31.0f, 69.0f}) {
        Flame(c, x, 85, 11, 15, Colour::Hex(0x40a8ff));
        IconStyle::Body(c, Shape::RoundBox(x, 74, 6, 11, 4), pod, {2.2f, true, true, 2.0f});
        IconStyle::Body(c, Shape::Polygon({{x - 5, 82}, {x + 5, 82}, {x + 7, 88}, {x - 7, 88}}),
                        Colour::Hex(0x4a5270), {1.8f, false, false, 1.2f});
        c.Fill(Shape::RoundBox(x, 70, 6, 1.5f, 0.5f), Paint(Colour::Hex(0xff8a2a)), Blend::Atop);
        c.Fill(Shape::Ellipse(x, 88, 6, 1.6f), Paint(Colour::Hex(0xc8f0ff)));
    }
}

// The livery picks the paint and the silhouette: 1 has side pods, the others have fins, and 2 adds
// a diagonal band. Numbers past the last livery wrap round, so 4 looks like 1. The number must not
// be negative, because % keeps the sign and would index before the table.
void Cargo(Canvas& c, int livery) {
    const Colour colours[ShipArt::CARGO_LIVERIES] = {Colour::Hex(0xffa23a), Colour::Hex(0x2ed0b0),
                                                     Colour::Hex(0xb070ff)};
    const Colour paint = colours[livery % ShipArt::CARGO_LIVERIES];
    const Colour hull = Colour::Hex(0xdfe6f2);
    Flame(c, 42, 84, 9, 15, Colour::Hex(0x50b0ff));
    Flame(c, 58, 84, 9, 15, Colour::Hex(0x50b0ff));
    // Side pods or fins by livery.
    if (livery % ShipArt::CARGO_LIVERIES == 1) {
        IconStyle::Body(
            c, Shape::RoundBox(24, 56, 7, 18, 6).Union(Shape::RoundBox(76, 56, 7, 18, 6)), paint);
    } else {
        Path fin;
        // The fin's root runs down the centre line from y = 50 to 76 and is hidden by the body
        // painted next.
        fin.MoveTo(50, 50).LineTo(78, 66).LineTo(80, 80).LineTo(50, 76);
        IconStyle::Body(c, fin.MirroredShape(50), paint.Darker(0.1f));
    }
    // Body: the cab at the front, the container behind.
    Path body;
    body.MoveTo(50, 8).CubicTo(60, 10, 64, 20, 64, 30).LineTo(64, 82).LineTo(50, 84);
    const Shape shape = body.MirroredShape(50);
    IconStyle::Body(c, shape, hull, {2.4f, true, true, 2.4f});
    // The container: coloured panels with ribs.
    const Shape box = Shape::RoundBox(50, 58, 15, 20, 2.5f);
    IconStyle::Body(c, box, paint, {1.8f, false, true, 2.0f});
    for (int i = 0; i < 4; ++i) {
        // Ribs at y = 44, 53.5, 63 and 72.5, all within the container, which spans 38 to 78.
        const float y = 44.0f + 9.5f * static_cast<float>(i);
        c.Fill(Shape::RoundBox(50, y, 15, 0.8f, 0.4f), Paint(paint.Darker(0.4f)), Blend::Atop);
    }
    if (livery % ShipArt::CARGO_LIVERIES == 2) {
        // Painted after the ribs, so the band crosses over them.
        c.Fill(Shape::Polygon({{38, 70}, {62, 46}, {62, 52}, {44, 72}}).Intersect(box),
               Paint(Colour::Hex(0xffe060)), Blend::Atop);
    }
    Glass(c, Shape::Ellipse(50, 22, 8, 8));
    IconStyle::Body(c, Shape::RoundBox(42, 82, 5, 3, 1).Union(Shape::RoundBox(58, 82, 5, 3, 1)),
                    Colour::Hex(0x4a5270), {1.6f, false, false, 1.0f});
    Light(c, 50, 10, WHITE);
}

}  // namespace

std::vector<SpriteRecipe> ShipArt::Recipes(int hullSize, int cargoSize) {
    std::vector<SpriteRecipe> recipes;
    recipes.push_back(
        SpriteRecipe::Painted(SpriteNames::MAIN_SHIP_HULL, MainHull, hullSize, hullSize, 100.0f));
    recipes.push_back(SpriteRecipe::Painted(SpriteNames::MAIN_SHIP_BOOSTERS, MainBoosters, hullSize,
                                            hullSize, 100.0f));
    for (int i = 0; i < CARGO_LIVERIES; ++i) {
        // The lambda copies i because the recipe is run after this loop has ended; a reference
        // would dangle.
        recipes.push_back(SpriteRecipe::Painted(
            SpriteNames::CargoShip(i), [i](Canvas& c) { Cargo(c, i); }, cargoSize, cargoSize,
            100.0f));
    }
    return recipes;
}

}  // namespace Art
