// EffectArt: glows and rings for light, lumpy noise-shaded rock for asteroids, a fireball that
// grows, breaks up and fades over the explosion frames.
#include "art/EffectArt.h"

#include <string>

#include "art/ArtMath.h"
#include "art/Canvas.h"
#include "art/IconParts.h"
#include "art/IconStyle.h"
#include "art/Noise.h"
#include "art/SpriteNames.h"

namespace Art {

namespace {

// Paints the light effects, space rocks, shot and explosion frames, each with its own function
// that starts from the canvas it is handed and layers shapes from back to front. Light is mostly
// added, while solid bodies go over it. Recipes pairs each painter with a sprite name, a pixel
// size and a design width, and a painter's coordinates only make sense with that width. Variation
// comes from noise with fixed seeds, so drawing a sprite again gives the same picture.
const Colour WHITE = Colour::Hex(0xffffff);

void OpenFlash(Canvas& c) {
    // Soft rays around a hot core.
    for (int i = 0; i < 12; ++i) {
        // Rays stand 30 degrees apart, starting at 7 degrees, and alternate between 46 and 34
        // units long.
        const float a = ArtMath::Degrees(30.0f * static_cast<float>(i) + 7.0f);
        const float len = (i % 2 == 0) ? 46.0f : 34.0f;
        const Shape ray =
            Shape::Polygon({{50, 50 - 3.0f}, {50 + len, 50}, {50, 50 + 3.0f}}).Turned(a, 50, 50);
        // The paint does not turn with the ray, but a radial one about the same centre fits every
        // angle. It reaches zero alpha at `len`, exactly at the ray's tip.
        c.FillSoft(ray, 1.5f,
                   Paint::Radial(50, 50, len,
                                 Paint::Stops{{0.0f, Colour::Hex(0xfff6c8, 0.9f)},
                                              {1.0f, Colour::Hex(0xffc040, 0.0f)}}),
                   Blend::Add);
    }
    // The gradient ends at the circle's own radius with zero alpha, so the core shows no rim.
    // Change both 40s together.
    c.Fill(Shape::Circle(50, 50, 40),
           Paint::Radial(50, 50, 40,
                         Paint::Stops{{0.0f, WHITE},
                                      {0.25f, Colour::Hex(0xfff0b0, 0.9f)},
                                      {0.6f, Colour::Hex(0xffb040, 0.35f)},
                                      {1.0f, Colour::Hex(0xff8020, 0.0f)}}),
           Blend::Add);
}

void OpenRing(Canvas& c) {
    const Shape ring = Shape::Ring(50, 50, 42, 5);
    c.Glow(ring, 6, Colour::Hex(0x80e8ff, 0.6f));
    // The stops are fractions of 44: faint up to 33 units, then rising to near full at 41.8, close
    // to the ring's radius of 42. That makes a bright rim around an almost clear middle.
    c.FillSoft(Shape::Circle(50, 50, 44), 1.0f,
               Paint::Radial(50, 50, 44,
                             Paint::Stops{{0.0f, Colour::Hex(0x80e8ff, 0.0f)},
                                          {0.75f, Colour::Hex(0x80e8ff, 0.12f)},
                                          {0.95f, Colour::Hex(0xe0fcff, 0.95f)},
                                          {1.0f, Colour::Hex(0xffffff, 1.0f)}}),
               Blend::Add);
}

void OpenSparkle(Canvas& c) {
    c.Glow(Shape::Circle(50, 50, 6), 30, Colour::Hex(0xfff0a0, 0.5f));
    // At 64 pixels for 100 units this softness is 0.64 pixels, just over the half pixel below
    // which FillSoft falls back to a hard Fill. A sprite of 50 pixels or fewer would lose the soft
    // edge.
    c.FillSoft(Shape::Star(50, 50, 4, 48, 7, 0.0f), 1.0f, Paint(Colour::Hex(0xfff8d8)), Blend::Add);
    // Turned by 45 degrees, the shorter star's points fall between those of the long one.
    c.FillSoft(Shape::Star(50, 50, 4, 26, 5, ArtMath::Degrees(45)), 1.0f,
               Paint(Colour::Hex(0xfff0b0, 0.8f)), Blend::Add);
    c.Fill(Shape::Circle(50, 50, 6), Paint(WHITE));
}

void Halo(Canvas& c) {
    // Sized to sit just outside a planet disc of the same sprite size. Near white, so that
    // the view's pulse between its two tint colours gives it its colour.
    const float r = 41.0f;
    const Colour ink = Colour::Hex(0x2a3034, 0.75f);
    c.Glow(Shape::Ring(50, 50, r, 2.0f), 6.0f, Colour::Hex(0xffffff, 0.45f));
    c.Fill(Shape::Ring(50, 50, r, 1.2f), Paint(Colour::Hex(0xffffff, 0.7f)));
    // Dashes and chevrons that show the turning.
    for (int i = 0; i < 12; ++i) {
        // Each dash covers 18 of its 30 degrees, leaving gaps of 12.
        const float a0 = ArtMath::Degrees(30.0f * static_cast<float>(i) + 4.0f);
        const float a1 = a0 + ArtMath::Degrees(18.0f);
        // The sector reaches past the ring, so it cuts the ring by angle only and leaves its
        // thickness alone.
        const Shape dash =
            Shape::Ring(50, 50, r, 4.0f).Intersect(Shape::Sector(50, 50, r + 6, a0, a1));
        // The grown copy goes down first, and what shows around the dash becomes its dark outline.
        c.Fill(dash.Grown(0.8f), Paint(ink));
        // The gradient spans the whole ring, y 9 to 91, and is not turned per dash, so the shading
        // runs across the halo as one.
        c.Fill(dash,
               Paint::Linear(0, 50 - r, 0, 50 + r, Colour::Hex(0xffffff), Colour::Hex(0xd8e0e0)));
    }
    for (int i = 0; i < 4; ++i) {
        const float a = ArtMath::Degrees(90.0f * static_cast<float>(i) + 45.0f);
        // Modelled at the top of the ring, between y = 1 and y = 8 with the point towards the
        // planet, then turned to 45, 135, 225 and 315 degrees.
        const Shape chevron = Shape::Polygon({{50 - 4, 50 - r - 8},
                                              {50, 50 - r - 3.5f},
                                              {50 + 4, 50 - r - 8},
                                              {50 + 4, 50 - r - 5.5f},
                                              {50, 50 - r - 1.0f},
                                              {50 - 4, 50 - r - 5.5f}})
                                  .Turned(a, 50, 50);
        c.Fill(chevron.Grown(0.8f), Paint(ink));
        c.Fill(chevron, Paint(Colour::Hex(0xffffff)));
    }
}

void BoostAura(Canvas& c) {
    // Sized like the halo, just outside a planet disc of the same sprite size, in the hotspot's
    // gold: a warm glow, a bright ring and eight bolts pointing out, so its turning shows.
    const float r = 41.0f;
    // The glow peaks at 0.9 of 47, about 42.3 units, just outside the ring at 41, and drops to
    // nothing at the circle's edge.
    c.FillSoft(Shape::Circle(50, 50, r + 6.0f), 1.0f,
               Paint::Radial(50, 50, r + 6.0f,
                             Paint::Stops{{0.0f, Colour::Hex(0xffa020, 0.0f)},
                                          {0.7f, Colour::Hex(0xffa020, 0.10f)},
                                          {0.9f, Colour::Hex(0xffc040, 0.45f)},
                                          {1.0f, Colour::Hex(0xff8020, 0.0f)}}),
               Blend::Add);
    c.Glow(Shape::Ring(50, 50, r, 1.6f), 5.0f, Colour::Hex(0xffb030, 0.6f));
    c.Fill(Shape::Ring(50, 50, r, 1.2f), Paint(Colour::Hex(0xfff0b0, 0.9f)));
    const Colour ink = Colour::Hex(0x6a2008, 0.85f);
    for (int i = 0; i < 8; ++i) {
        // The 22.5 degree offset also keeps the bolts on the canvas. Upright, a tip would sit at y
        // = 50 - 41 - 10.5 = -1.5, off the surface; turned, it reaches only about 48 units from
        // the centre along either axis.
        const float a = ArtMath::Degrees(45.0f * static_cast<float>(i) + 22.5f);
        const Shape bolt = Shape::Polygon({{50 + 1.5f, 50 - r - 1.0f},
                                           {50 - 3.0f, 50 - r - 6.0f},
                                           {50 + 0.2f, 50 - r - 6.0f},
                                           {50 - 1.5f, 50 - r - 10.5f},
                                           {50 + 3.2f, 50 - r - 4.5f},
                                           {50 + 0.2f, 50 - r - 4.5f}})
                               .Turned(a, 50, 50);
        c.Fill(bolt.Grown(0.9f), Paint(ink));
        // With a radius of 52 the stops start at 41.6, so each bolt runs from pale at the ring to
        // orange at its tip, whichever way it is turned.
        c.Fill(bolt, Paint::Radial(50, 50, r + 11.0f,
                                   Paint::Stops{{0.8f, Colour::Hex(0xfff6c8)},
                                                {1.0f, Colour::Hex(0xffb030)}}));
    }
}

void Hotspot(Canvas& c) {
    c.Glow(Shape::Circle(50, 50, 24), 22, Colour::Hex(0xffa020, 0.45f));
    // Orbit rings round the beacon.
    c.Fill(Shape::Ellipse(50, 50, 44, 13).Outline(2.2f).Turned(ArtMath::Degrees(-20), 50, 50),
           Paint(Colour::Hex(0xffe0a0, 0.8f)));
    const Shape orb = Shape::Circle(50, 50, 26);
    IconStyle::BodyPaint(c, orb,
                         Paint::Radial(42, 40, 34,
                                       Paint::Stops{{0.0f, Colour::Hex(0xfff2b0)},
                                                    {0.45f, Colour::Hex(0xffa81e)},
                                                    {1.0f, Colour::Hex(0xc03a10)}}),
                         Colour::Hex(0x5a1a08), {2.6f, true, true, 2.6f});
    const Shape bolt = Shape::Polygon({{54, 28}, {38, 54}, {49, 54}, {44, 73}, {62, 44}, {51, 44}});
    // The dark grown copy separates the pale bolt from the bright orb and must come before it.
    c.Fill(bolt.Grown(2.2f), Paint(Colour::Hex(0x6a2008)));
    c.Fill(bolt, Paint::Linear(0, 28, 0, 73, WHITE, Colour::Hex(0xfff0a0)));
    // The front half of the orbit passes over the orb.
    const Shape front = Shape::Ellipse(50, 50, 44, 13)
                            .Outline(2.2f)
                            .Intersect(Shape::RoundBox(50, 70, 60, 20, 0))
                            .Turned(ArtMath::Degrees(-20), 50, 50);
    c.Fill(front, Paint(Colour::Hex(0xffe0a0)));
    c.Fill(Shape::Circle(88, 38, 3.5f).Turned(0, 0, 0), Paint(Colour::Hex(0xfff4c8)));
    IconStyle::Sparkle(c, 24, 24, 7, Colour::Hex(0xfff0c0));
}

void Comet(Canvas& c) {
    // 200 by 100 units: the head at the right, the tail streaming left (it flies toward +x).
    const float hx = 160.0f;
    const float hy = 50.0f;
    // The tail and its gradient both run from hx to x = 8, so the light is gone by the time the
    // shape ends. Moving one end means moving the other.
    const Shape tail = Shape::Polygon({{hx, hy - 16}, {8, hy - 2}, {8, hy + 2}, {hx, hy + 16}});
    c.FillSoft(
        tail, 5.0f,
        Paint::Linear(hx, 0, 8, 0, Colour::Hex(0x9ae8ff, 0.85f), Colour::Hex(0x4060ff, 0.0f)),
        Blend::Add);
    const Shape inner = Shape::Polygon({{hx, hy - 7}, {40, hy - 1}, {40, hy + 1}, {hx, hy + 7}});
    c.FillSoft(
        inner, 3.0f,
        Paint::Linear(hx, 0, 40, 0, Colour::Hex(0xffffff, 0.9f), Colour::Hex(0xa0f0ff, 0.0f)),
        Blend::Add);
    c.Glow(Shape::Circle(hx, hy, 12), 22, Colour::Hex(0x80d8ff, 0.55f));
    // Drawn after both tails to cover the blunt end of the inner one. Its gradient is centred up
    // and to the right, which brightens the leading side.
    const Shape head = IconParts::Rock(hx, hy, 12, 404, 0.12f);
    IconStyle::BodyPaint(c, head,
                         Paint::Radial(hx + 4, hy - 4, 16,
                                       Paint::Stops{{0.0f, WHITE},
                                                    {0.5f, Colour::Hex(0xb8ecff)},
                                                    {1.0f, Colour::Hex(0x4a88c8)}}),
                         Colour::Hex(0x18304a), {1.8f, false, false, 1.8f});
    IconStyle::Sparkle(c, hx + 6, hy - 5, 6, WHITE);
}

void Asteroid(Canvas& c, int kind) {
    const Noise noise(500u + static_cast<std::uint32_t>(kind));
    // Needs one tone per kind: raising ASTEROID_KINDS without adding a tone leaves a transparent
    // black entry. The modulo below wraps kinds that are too large, but a negative kind would
    // still index out of range.
    const Colour tones[EffectArt::ASTEROID_KINDS] = {Colour::Hex(0x9a8470), Colour::Hex(0x7a7a8a),
                                                     Colour::Hex(0xa06a4a)};
    const Colour base = tones[kind % EffectArt::ASTEROID_KINDS];
    const Shape rock =
        IconParts::Rock(50, 50, 36, 600u + static_cast<std::uint32_t>(kind) * 13u, 0.2f);
    // Captures by value, so the paint carries its own copy of the noise and the base colour.
    const Paint surface([=](float x, float y) {
        const float n = noise.Fbm(x * 0.08f, y * 0.08f, 4);
        // Lit from the upper left.
        const float light = ArtMath::Saturate(0.95f - ((x - 38.0f) + (y - 38.0f)) * 0.012f);
        // At (38, 38) light is 0.95 and the factor 1.115; at (62, 62) they are 0.374 and about
        // 0.71. Channels pushed past 1 are clamped when the canvas draws.
        return Colour::Mix(base.Darker(0.45f), base.Lighter(0.25f), n).Scaled(0.45f + 0.7f * light);
    });
    IconStyle::BodyPaint(c, rock, surface, Colour::Hex(0x1e1620), {2.4f, true, true, 3.0f});
    // Craters.
    for (int i = 0; i < 5; ++i) {
        // The second argument differs for x, y and radius, so the three vary independently, yet
        // each crater stays put from one drawing to the next.
        const float x = 30.0f + 40.0f * noise.Hash(i, 1, 0);
        const float y = 30.0f + 40.0f * noise.Hash(i, 2, 0);
        const float r = 4.0f + 5.0f * noise.Hash(i, 3, 0);
        // Cut against the rock shrunk by 2 units, so a crater near the edge does not darken the
        // rim.
        const Shape crater = Shape::Circle(x, y, r).Intersect(rock.Grown(-2.0f));
        c.Fill(crater, Paint(base.Darker(0.5f).WithAlpha(0.7f)), Blend::Atop);
        // Removing the same circle shifted up and left by a quarter of its radius leaves a
        // crescent at the lower right, the wall that faces the light. For r = 8 the shift is 2
        // units.
        c.Fill(Shape::Circle(x, y, r)
                   .Cut(Shape::Circle(x - r * 0.25f, y - r * 0.25f, r))
                   .Intersect(rock),
               Paint(base.Lighter(0.4f).WithAlpha(0.8f)), Blend::Atop);
    }
    if (kind == 1) {
        // A vein of crystal worth shooting for.
        const Shape vein =
            Shape::Regular(62, 60, 6, 6, 0.3f).Union(Shape::Regular(54, 66, 6, 4, 0.1f));
        // Atop keeps this glow from spilling onto the empty surface around the rock, which Glow's
        // default Add would do.
        c.Glow(vein, 6, Colour::Hex(0x70e0ff, 0.6f), Blend::Atop);
        c.Fill(vein, Paint(Colour::Hex(0xb8f4ff)), Blend::Atop);
    }
}

void Shot(Canvas& c) {
    // 100 by 50 units, flying toward +x.
    const Shape bolt = Shape::Capsule(20, 25, 84, 25, 7);
    c.Glow(bolt, 14, Colour::Hex(0xff4a8a, 0.55f));
    // Alpha climbs from 0.2 at the rear to 1 at the front, which gives the shot its direction.
    c.FillSoft(bolt, 2.0f,
               Paint::Linear(20, 0, 90, 0, Colour::Hex(0xff4a8a, 0.2f), Colour::Hex(0xff9ac0)),
               Blend::Add);
    c.FillSoft(Shape::Capsule(40, 25, 86, 25, 3), 1.0f, Paint(WHITE), Blend::Over);
}

// Draws one frame, with t running from 0 to 1 and heat from 1 to 0, so EXPLOSION_FRAMES must be at
// least 2 to avoid dividing by zero. The same noise seed serves all frames, which keeps the lumps
// related from one to the next. On the last frame the ring, glow and sparks all have zero alpha,
// and only the thinning smoke is left.
void Explosion(Canvas& c, int frame) {
    const float t = static_cast<float>(frame) / static_cast<float>(EffectArt::EXPLOSION_FRAMES - 1);
    const Noise noise(900u);
    // The square root makes growth fast at first: 18 units at t = 0, already 31 at t = 0.25, and
    // 44 at the end.
    const float r = 18.0f + 26.0f * ArtMath::Sqrt(t);
    const float heat = 1.0f - t;
    // The shock ring races ahead.
    if (frame > 0) {
        const float rr = 16.0f + 32.0f * t;
        // Squaring heat fades the ring quickly: alpha is 0.2 halfway through.
        c.Fill(Shape::Ring(50, 50, rr, 3.0f * heat + 0.5f),
               Paint(Colour::Hex(0xfff0c0, 0.8f * heat * heat)), Blend::Add);
    }
    // Smoke and fire: a lumpy ball, hotter at the heart early on, breaking into holes late.
    const Shape ball = Shape::Circle(50, 50, r);
    const Paint fire([=](float x, float y) {
        const float dx = x - 50.0f;
        const float dy = y - 50.0f;
        const float d = ArtMath::Sqrt(dx * dx + dy * dy) / r;
        // Shifting the sample point with t makes the pattern drift across the ball from frame to
        // frame.
        const float n = noise.Fbm(x * 0.09f + t * 3.0f, y * 0.09f, 4);
        // At the centre with n = 0.5 this saturates at 1 on the first frame, is 0.8 at half time
        // and 0 at the end, so the colour cools from near white through orange to dark smoke.
        const float core = ArtMath::Saturate((1.0f - d) * 1.6f * heat + (n - 0.5f) * 0.8f);
        Colour col = Paint::Sample({{0.0f, Colour::Hex(0x3a2a3a)},
                                    {0.35f, Colour::Hex(0xc83a10)},
                                    {0.65f, Colour::Hex(0xff9a20)},
                                    {1.0f, Colour::Hex(0xfff8d0)}},
                                   core);
        // Ragged edge and holes as it burns out.
        const float edge = ArtMath::SmoothStep(1.0f, 0.7f, d + (n - 0.5f) * 0.6f);
        // The threshold rises with time. At t = 0 any n from 0 up passes in full; at t = 1 nothing
        // shows below n = 0.65, and full strength needs 0.8.
        const float holes = ArtMath::SmoothStep(t * 0.9f, t * 0.9f + 0.15f, n + 0.25f);
        col.a = edge * holes * (0.55f + 0.45f * heat);
        return col;
    });
    c.Glow(Shape::Circle(50, 50, r * 0.5f), r * 0.8f, Colour::Hex(0xff8a20, 0.5f * heat));
    c.Fill(ball, fire);
    if (frame <= 1) {
        // The first instants: a white-hot flash over the fireball.
        c.FillSoft(Shape::Circle(50, 50, r * 0.55f), r * 0.3f,
                   Paint(Colour::Hex(0xfffbe8, 0.9f - 0.4f * t * 7.0f)), Blend::Add);
    }
    // Sparks flying out.
    for (int i = 0; i < 10; ++i) {
        // Each spark has a tenth of a turn to itself and the noise shifts it by a fraction of
        // that, so the spread looks irregular without bunching.
        const float a =
            2.0f * ArtMath::PI * (static_cast<float>(i) + 0.6f * noise.Hash(i, 7, 0)) / 10.0f;
        const float dist = r * (0.7f + 0.6f * noise.Hash(i, 8, 0)) + 6.0f * t;
        // With y pointing down, sine for x and minus cosine for y put angle 0 straight up, growing
        // clockwise.
        const float x = 50.0f + dist * ArtMath::Sin(a);
        const float y = 50.0f - dist * ArtMath::Cos(a);
        const float len = 3.0f + 4.0f * heat;
        c.FillSoft(
            Shape::Capsule(x, y, x - len * ArtMath::Sin(a), y + len * ArtMath::Cos(a), 0.9f + heat),
            0.6f, Paint(Colour::Hex(0xffd060, heat)), Blend::Add);
    }
}

}  // namespace

std::vector<SpriteRecipe> EffectArt::Recipes() {
    std::vector<SpriteRecipe> r;
    r.push_back(SpriteRecipe::Painted(SpriteNames::OPEN_FLASH, OpenFlash, 256, 256, 100.0f));
    r.push_back(SpriteRecipe::Painted(SpriteNames::OPEN_RING, OpenRing, 256, 256, 100.0f));
    r.push_back(SpriteRecipe::Painted(SpriteNames::OPEN_SPARKLE, OpenSparkle, 64, 64, 100.0f));
    r.push_back(SpriteRecipe::Painted(SpriteNames::HALO, Halo, 256, 256, 100.0f));
    r.push_back(SpriteRecipe::Painted(SpriteNames::BOOST_AURA, BoostAura, 256, 256, 100.0f));
    r.push_back(SpriteRecipe::Painted(SpriteNames::BOOST_HOTSPOT, Hotspot, 160, 160, 100.0f));
    // Pixel shape and design width go together: 256 pixels over 200 units make the 128 rows 100
    // units high, as Comet expects.
    r.push_back(SpriteRecipe::Painted(SpriteNames::COMET, Comet, 256, 128, 200.0f));
    for (int i = 0; i < ASTEROID_KINDS; ++i) {
        // `i` is captured by value, so each painter keeps its own index after the loop has moved
        // on; the explosion frames below need the same.
        r.push_back(SpriteRecipe::Painted(
            SpriteNames::Asteroid(i), [i](Canvas& c) { Asteroid(c, i); }, 128, 128, 100.0f));
    }
    // 64 x 32 pixels over 100 units give a height of 50, which puts Shot's y = 25 on the middle
    // line.
    r.push_back(SpriteRecipe::Painted(SpriteNames::SHOT, Shot, 64, 32, 100.0f));
    for (int i = 0; i < EXPLOSION_FRAMES; ++i) {
        r.push_back(SpriteRecipe::Painted(
            SpriteNames::Explosion(i), [i](Canvas& c) { Explosion(c, i); }, 128, 128, 100.0f));
    }
    return r;
}

}  // namespace Art
