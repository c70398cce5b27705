// UiArt: deep-blue glass panels with a light rim, glossy candy buttons, and tab icons in the
// icon style.
#include "art/UiArt.h"

#include <string>
#include <utility>

#include "art/ArtMath.h"
#include "art/Canvas.h"
#include "art/IconParts.h"
#include "art/IconStyle.h"
#include "art/SpriteNames.h"

namespace Art {

namespace {

// Paints the interface sprites as stacked layers, where later fills cover earlier ones, so the
// order of calls shapes the picture. Panels, slots, buttons and bars are drawn at one unit per
// pixel, while icons use a square 100 units wide that is fitted to the requested icon size.
// Recipes ties the painters to their sprite names and canvas sizes, and those sizes must agree
// with the coordinates written inside the painters.
const Colour WHITE = Colour::Hex(0xffffff);
const float DEG = ArtMath::PI / 180.0f;

// A panel of w x h units (drawn 1 unit per pixel) with rounded corners.
void Panel(Canvas& c, float w, float h, float radius, const Colour& top, const Colour& bottom,
           const Colour& rim) {
    // Half sizes are 3 units short of the edge to leave room for the outline: at width 128 the
    // body spans 3 to 125, and the outline grown by 2 spans 1 to 127.
    const Shape body =
        Shape::RoundBox(w * 0.5f, h * 0.5f, w * 0.5f - 3.0f, h * 0.5f - 3.0f, radius);
    c.Fill(body.Grown(2.0f), Paint(Colour::Hex(0x0a0620, 0.9f)));
    c.Fill(body, Paint::Linear(0, 0, 0, h, top, bottom));
    c.Fill(body.Grown(-3.0f).Outline(2.5f), Paint(rim));
    // Cutting the body by a copy of itself 4 units lower leaves a thin strip along the top edge,
    // which becomes the highlight.
    c.Fill(body.Cut(body.Moved(0, 4.0f)), Paint(WHITE.WithAlpha(0.22f)), Blend::Atop);
}

void PanelBack(Canvas& c) {
    Panel(c, 128, 128, 26, Colour::Hex(0x2a2c78, 0.96f), Colour::Hex(0x161446, 0.96f),
          Colour::Hex(0x8aa0ff, 0.55f));
}

void PanelHeader(Canvas& c) {
    // The design width of 128 over 128 pixels keeps one unit per pixel, so the height here is the
    // 96 pixels given in Recipes.
    Panel(c, 128, 96, 22, Colour::Hex(0x5a4ce0), Colour::Hex(0x3424a8),
          Colour::Hex(0xc8c0ff, 0.6f));
}

void Slot(Canvas& c) {
    // Lit the opposite way to Panel, so it looks sunken: the gradient is darker at the top, the
    // light strip lies along the bottom edge and the shadow strip along the top.
    const Shape body = Shape::RoundBox(64, 64, 58, 58, 20);
    c.Fill(body.Grown(2.0f), Paint(Colour::Hex(0x0a0620, 0.8f)));
    c.Fill(body, Paint::Linear(0, 0, 0, 128, Colour::Hex(0x14123a), Colour::Hex(0x22205a)));
    c.Fill(body.Cut(body.Moved(0, -4.0f)), Paint(WHITE.WithAlpha(0.12f)), Blend::Atop);
    c.Fill(body.Cut(body.Moved(0, 5.0f)), Paint(Colour::Hex(0x000000, 0.35f)), Blend::Atop);
}

void Button(Canvas& c, const Colour& base) {
    // These must match the 160 by 96 canvas that Recipes asks for, as the shapes below are placed
    // from them.
    const float w = 160.0f;
    const float h = 96.0f;
    // The face spans y 7 to 83, set high to leave room for the lip. Moved down by 6 and grown by
    // 2.5, the lip's outline ends at 91.5, still inside the 96 units.
    const Shape body =
        Shape::RoundBox(w * 0.5f, h * 0.5f - 3.0f, w * 0.5f - 6.0f, h * 0.5f - 10.0f, 26);
    // The darker lip under the face gives the press depth.
    c.Shadow(body.Moved(0, 6), 0, 2, 3, Colour::Hex(0x000000, 0.35f));
    // Lip outline, lip, face outline, face: each covers part of the one before, so only the lower
    // edge of the lip stays visible.
    c.Fill(body.Moved(0, 6).Grown(2.5f), Paint(IconStyle::Ink(base)));
    c.Fill(body.Moved(0, 6), Paint(base.Darker(0.35f)));
    c.Fill(body.Grown(2.5f), Paint(IconStyle::Ink(base)));
    c.Fill(body, Paint::Linear(0, 8, 0, 80, base.Lighter(0.3f), base.Darker(0.08f)));
    // The gloss spans y 15 to 37, the same ends as its gradient. Move one and the other has to
    // follow.
    const Shape gloss = Shape::RoundBox(w * 0.5f, 26, w * 0.5f - 16.0f, 11, 11);
    c.Fill(gloss, Paint::Linear(0, 15, 0, 37, WHITE.WithAlpha(0.55f), WHITE.WithAlpha(0.08f)),
           Blend::Atop);
}

void BarBack(Canvas& c) {
    // The corner radius equals the half height, which makes the ends full half circles.
    const Shape body = Shape::RoundBox(48, 16, 45, 13, 13);
    c.Fill(body.Grown(2.0f), Paint(Colour::Hex(0x0a0620)));
    c.Fill(body, Paint::Linear(0, 3, 0, 29, Colour::Hex(0x0e0c2a), Colour::Hex(0x2a2860)));
}

void BarFill(Canvas& c) {
    // Two units smaller on each side than the body in BarBack, so a rim of the back shows when the
    // two are laid over each other at the same size.
    const Shape body = Shape::RoundBox(48, 16, 43, 11, 11);
    const Colour green = Colour::Hex(0x5ee83a);
    c.Fill(body, Paint::Linear(0, 5, 0, 27, green.Lighter(0.35f), green.Darker(0.2f)));
    c.Fill(Shape::RoundBox(48, 11, 38, 3.5f, 3.5f), Paint(WHITE.WithAlpha(0.5f)), Blend::Atop);
}

// Tab icons: a picture on a round plate.
void TabPlate(Canvas& c, const Colour& colour) {
    // The circle spans y 6 to 94, which are also the ends of the gradient below.
    const Shape plate = Shape::Circle(50, 50, 44);
    IconStyle::BodyPaint(c, plate,
                         Paint::Linear(0, 6, 0, 94, colour.Lighter(0.25f), colour.Darker(0.35f)),
                         Colour::Hex(0x0e0a22), {2.4f, true, true, 2.6f});
}

void TabPlanets(Canvas& c) {
    TabPlate(c, Colour::Hex(0x3a6ae8));
    IconParts::Planet(c, 50, 52, 22, Colour::Hex(0x40d0a0), true);
}

void TabResources(Canvas& c) {
    TabPlate(c, Colour::Hex(0xe0902a));
    const Colour wood = Colour::Hex(0xb8783a);
    const Shape crate = Shape::RoundBox(50, 56, 26, 22, 4);
    IconStyle::Body(c, crate, wood, {2.4f, true, true, 2.4f});
    // The intersection keeps the plank and the diagonal brace within the crate's outline; the
    // brace's round end would otherwise poke just above the top edge.
    c.Fill(Shape::RoundBox(50, 56, 26, 3, 0).Intersect(crate), Paint(wood.Darker(0.4f)),
           Blend::Atop);
    c.Fill(Shape::Capsule(28, 36, 72, 76, 2.5f).Intersect(crate), Paint(wood.Darker(0.3f)),
           Blend::Atop);
    // Drawn after the crate, so the two goods overlap its top edge instead of being hidden behind
    // it.
    IconStyle::Body(c, Shape::Regular(66, 30, 6, 10, 0.0f), Colour::Hex(0x7fd6ff),
                    {2.0f, true, false, 1.2f});
    IconStyle::Body(c, Shape::Circle(36, 30, 9), Colour::Hex(0xffc21f), {2.0f, true, true, 1.4f});
}

void TabProjects(Canvas& c) {
    TabPlate(c, Colour::Hex(0x2ab8a8));
    // A research tree: three nodes joined to a root.
    const Colour line = Colour::Hex(0xe0fff8);
    // The links go first so that the nodes drawn afterwards cover their ends.
    IconStyle::Line(c, 50, 70, 30, 40, 4, line);
    IconStyle::Line(c, 50, 70, 70, 40, 4, line);
    IconStyle::Line(c, 50, 70, 50, 32, 4, line);
    IconStyle::Body(c, Shape::Circle(50, 72, 10), Colour::Hex(0xffc21f), {2.2f, true, true, 1.6f});
    IconStyle::Body(c, Shape::Circle(30, 38, 8), Colour::Hex(0x9aff5a), {2.2f, true, true, 1.4f});
    IconStyle::Body(c, Shape::Circle(50, 28, 8), Colour::Hex(0x9aff5a), {2.2f, true, true, 1.4f});
    IconStyle::Body(c, Shape::Circle(70, 38, 8), Colour::Hex(0x8a96b4), {2.2f, true, true, 1.4f});
}

void TabBoosts(Canvas& c) {
    TabPlate(c, Colour::Hex(0xb04ce8));
    const Shape bolt = Shape::Polygon({{58, 14}, {30, 54}, {48, 54}, {40, 86}, {72, 42}, {54, 42}});
    // The glow comes before the bolt, which then covers its middle and leaves the light around the
    // edge.
    c.Glow(bolt, 8, Colour::Hex(0xffe060, 0.5f));
    IconStyle::Body(c, bolt, Colour::Hex(0xffd21f), {2.4f, true, true, 2.0f});
}

void TabBenches(Canvas& c) {
    TabPlate(c, Colour::Hex(0xd04a3a));
    const Shape anvil = Shape::Polygon({{18, 44},
                                        {30, 40},
                                        {80, 40},
                                        {80, 50},
                                        {68, 56},
                                        {62, 64},
                                        {70, 72},
                                        {30, 72},
                                        {38, 64},
                                        {34, 56},
                                        {28, 52}});
    IconStyle::Body(c, anvil, Colour::Hex(0x8a96b4), {2.4f, true, true, 2.4f});
    IconStyle::Sparkle(c, 40, 28, 6, Colour::Hex(0xffc040));
    IconStyle::Sparkle(c, 60, 22, 5, Colour::Hex(0xffc040));
}

void TabTasks(Canvas& c) {
    TabPlate(c, Colour::Hex(0x4aa83a));
    const Shape board = Shape::RoundBox(50, 54, 24, 30, 4);
    IconStyle::Body(c, board, Colour::Hex(0xf4e8c8), {2.4f, true, false, 2.0f});
    IconStyle::Body(c, Shape::RoundBox(50, 24, 10, 5, 2), Colour::Hex(0x8a96b4),
                    {1.8f, false, false, 1.0f});
    for (int i = 0; i < 3; ++i) {
        // The rows fall at y 40, 53 and 66. The first two get a tick made of two strokes, the last
        // an empty box.
        const float y = 40.0f + 13.0f * static_cast<float>(i);
        IconStyle::Line(c, 46, y, 66, y, 3, Colour::Hex(0x7a6a58));
        if (i < 2) {
            IconStyle::Line(c, 33, y, 36, y + 3, 2.6f, Colour::Hex(0x3ac83a));
            IconStyle::Line(c, 36, y + 3, 41, y - 4, 2.6f, Colour::Hex(0x3ac83a));
        } else {
            c.Fill(Shape::RoundBox(37, y, 4, 4, 1).Outline(1.6f), Paint(Colour::Hex(0x7a6a58)));
        }
    }
}

void Close(Canvas& c) {
    IconStyle::Body(c, Shape::Circle(50, 50, 40), Colour::Hex(0xff4a5a), {2.6f, true, true, 3.0f});
    // Both bars are joined into one shape so that the dark outline runs round the whole cross;
    // outlining them one by one would draw an edge through the middle.
    const Shape cross = Shape::Capsule(34, 34, 66, 66, 6).Union(Shape::Capsule(66, 34, 34, 66, 6));
    c.Fill(cross.Grown(2.0f), Paint(Colour::Hex(0x7a1020)));
    c.Fill(cross, Paint(WHITE));
}

void Arrow(Canvas& c, bool right) {
    // The two point lists mirror each other about x 50 (34 becomes 66, 74 becomes 26), so a change
    // to one needs the same change in the other.
    const Shape chevron =
        right ? Shape::Polygon({{34, 18}, {74, 50}, {34, 82}, {28, 66}, {50, 50}, {28, 34}})
              : Shape::Polygon({{66, 18}, {26, 50}, {66, 82}, {72, 66}, {50, 50}, {72, 34}});
    IconStyle::Body(c, chevron.Grown(3.0f), Colour::Hex(0xffc42e), {2.6f, true, true, 2.6f});
}

void Lock(Canvas& c) {
    // The box removes the ring from y 42 down, leaving an arch. The two short legs start at 38,
    // overlapping the cut, so the union has no gap.
    const Shape shackle = Shape::Ring(50, 40, 17, 8).Cut(Shape::RoundBox(50, 58, 30, 16, 0));
    IconStyle::Body(c,
                    shackle.Union(Shape::RoundBox(36.5f, 46, 4, 8, 1))
                        .Union(Shape::RoundBox(63.5f, 46, 4, 8, 1)),
                    Colour::Hex(0xb8c4dc), {2.4f, true, true, 2.0f});
    // The body starts at y 46 and is drawn later, so it hides the leg ends, which reach down to
    // 54.
    IconStyle::Body(c, Shape::RoundBox(50, 66, 26, 20, 6), Colour::Hex(0xffb42e),
                    {2.6f, true, true, 2.6f});
    c.Fill(Shape::Circle(50, 62, 5).Union(Shape::RoundBox(50, 70, 2.5f, 7, 1)),
           Paint(Colour::Hex(0x5a3208)));
}

void Tick(Canvas& c) {
    IconStyle::Body(c, Shape::Circle(50, 50, 40), Colour::Hex(0x4ad83a), {2.6f, true, true, 3.0f});
    // The two strokes share the point 44, 66, so they meet in a closed corner.
    const Shape tick = Shape::Capsule(30, 52, 44, 66, 6).Union(Shape::Capsule(44, 66, 70, 36, 6));
    c.Fill(tick.Grown(2.0f), Paint(Colour::Hex(0x1a5a10)));
    c.Fill(tick, Paint(WHITE));
}

void Sound(Canvas& c) {
    TabPlate(c, Colour::Hex(0x3a6ae8));
    const Shape speaker =
        Shape::Polygon({{24, 42}, {36, 42}, {52, 28}, {52, 72}, {36, 58}, {24, 58}});
    IconStyle::Body(c, speaker, WHITE.Darker(0.05f), {2.2f, false, false, 1.4f});
    for (int i = 0; i < 2; ++i) {
        // The two waves have radii 12 and 22. The sector reaches 5 units further than each, so it
        // trims the ring by angle and not by distance.
        const float r = 12.0f + 10.0f * static_cast<float>(i);
        c.Fill(Shape::Ring(52, 50, r, 4.5f)
                   .Intersect(Shape::Sector(52, 50, r + 5, 45 * DEG, 135 * DEG)),
               Paint(WHITE));
    }
}

void Gear(Canvas& c) {
    // The settings: a steel gear of eight teeth with a hole through its hub.
    constexpr int TEETH = 8;
    Shape gear = Shape::Circle(50, 50, 29);
    for (int i = 0; i < TEETH; ++i) {
        // Teeth stand 45 degrees apart. Each begins 26 units from the centre, inside the disc of
        // radius 29, so it joins the disc, and its rounded tip ends at 44.5. For i = 0 the capsule
        // runs from 76, 50 to 87, 50.
        const float a = 2.0f * ArtMath::PI * static_cast<float>(i) / TEETH;
        gear = gear.Union(Shape::Capsule(50 + 26 * std::cos(a), 50 + 26 * std::sin(a),
                                         50 + 37 * std::cos(a), 50 + 37 * std::sin(a), 7.5f));
    }
    // The hole is cut after all teeth are joined, so the body and its outline are drawn once for
    // the finished shape.
    IconStyle::Body(c, gear.Cut(Shape::Circle(50, 50, 12)), Colour::Hex(0xb8c4dc),
                    {2.6f, true, true, 3.0f});
    c.Fill(Shape::Ring(50, 50, 18, 3.0f), Paint(Colour::Hex(0x8a96b4)));
}

void Pointer(Canvas& c) {
    // A gloved hand pointing up: the tutorial's finger.
    const Colour glove = Colour::Hex(0xfff4e8);
    const Shape finger = Shape::RoundBox(46, 30, 7, 22, 7);
    const Shape palm = Shape::RoundBox(54, 64, 20, 20, 9);
    const Shape knuckles = Shape::Circle(60, 48, 7).Union(Shape::Circle(70, 52, 6.5f));
    const Shape thumb = Shape::Capsule(36, 66, 30, 52, 6.5f);
    // The parts overlap (the finger ends at y 52, the palm starts at 44), and joining them gives
    // one outline with no seams. The two lines drawn afterwards put back the folds between the
    // fingers.
    const Shape hand = finger.Union(palm).Union(knuckles).Union(thumb);
    IconStyle::Body(c, hand, glove, {3.0f, true, true, 2.6f});
    IconStyle::Line(c, 58, 56, 58, 68, 1.6f, Colour::Hex(0xc8b8a8));
    IconStyle::Line(c, 67, 58, 67, 68, 1.6f, Colour::Hex(0xc8b8a8));
    // The cuff goes last, covering the palm's lower edge at y 84.
    IconStyle::Body(c, Shape::RoundBox(56, 88, 18, 6, 3), Colour::Hex(0x4a8aff),
                    {2.4f, false, true, 1.6f});
}

}  // namespace

// The icon size sets only the pixels of the icons and arrows; their design width stays 100, so the
// painters need no change for another size. The backgrounds keep fixed sizes.
std::vector<SpriteRecipe> UiArt::Recipes(int iconSize) {
    std::vector<SpriteRecipe> r;
    r.push_back(SpriteRecipe::Painted(SpriteNames::PANEL, PanelBack, 128, 128, 128.0f));
    r.push_back(SpriteRecipe::Painted(SpriteNames::PANEL_HEADER, PanelHeader, 128, 96, 128.0f));
    r.push_back(SpriteRecipe::Painted(SpriteNames::SLOT, Slot, 128, 128, 128.0f));
    const std::pair<const char*, std::uint32_t> buttons[] = {{SpriteNames::BUTTON_GREEN, 0x4ad83a},
                                                             {SpriteNames::BUTTON_ORANGE, 0xff9a2a},
                                                             {SpriteNames::BUTTON_BLUE, 0x3a8aff},
                                                             {SpriteNames::BUTTON_GREY, 0x8a90a8}};
    for (const auto& [name, rgb] : buttons) {
        const Colour base = Colour::Hex(rgb);
        // The colour is captured by value because the painter runs after this loop's variables are
        // gone.
        r.push_back(SpriteRecipe::Painted(
            name, [base](Canvas& c) { Button(c, base); }, 160, 96, 160.0f));
    }
    r.push_back(SpriteRecipe::Painted(SpriteNames::BAR_BACK, BarBack, 96, 32, 96.0f));
    r.push_back(SpriteRecipe::Painted(SpriteNames::BAR_FILL, BarFill, 96, 32, 96.0f));
    const std::pair<const char*, void (*)(Canvas&)> icons[] = {
        {SpriteNames::TAB_PLANETS, TabPlanets},
        {SpriteNames::TAB_RESOURCES, TabResources},
        {SpriteNames::TAB_PROJECTS, TabProjects},
        {SpriteNames::TAB_BOOSTS, TabBoosts},
        {SpriteNames::TAB_BENCHES, TabBenches},
        {SpriteNames::TAB_TASKS, TabTasks},
        {SpriteNames::CLOSE, Close},
        {SpriteNames::LOCK, Lock},
        {SpriteNames::TICK, Tick},
        {SpriteNames::SOUND, Sound},
        {SpriteNames::GEAR, Gear},
        {SpriteNames::POINTER, Pointer}};
    for (const auto& [name, draw] : icons) {
        r.push_back(SpriteRecipe::Painted(name, draw, iconSize, iconSize, 100.0f));
    }
    // The arrows stay out of the table above because its entries are plain functions taking only a
    // canvas, and Arrow also needs a direction.
    r.push_back(SpriteRecipe::Painted(
        SpriteNames::ARROW_LEFT, [](Canvas& c) { Arrow(c, false); }, iconSize, iconSize, 100.0f));
    r.push_back(SpriteRecipe::Painted(
        SpriteNames::ARROW_RIGHT, [](Canvas& c) { Arrow(c, true); }, iconSize, iconSize, 100.0f));
    return r;
}

}  // namespace Art
