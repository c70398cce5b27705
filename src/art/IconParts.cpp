// IconParts: the shared outlines.
#include "art/IconParts.h"

#include <vector>

#include "art/ArtMath.h"
#include "art/IconStyle.h"
#include "art/Noise.h"
#include "art/Path.h"

namespace Art {

// Builds one closed outline clockwise from the top, since y grows downward and the cosine is
// subtracted. Each tooth adds four points at fractions of its step: with 8 teeth the step is 45
// degrees, so they fall at 0, 8.1, 22.5 and 30.6 degrees, and the root runs flat to the next tooth
// at 45.
Shape IconParts::Gear(float cx, float cy, int teeth, float outer, float root, float hole) {
    std::vector<Point> v;
    // Fewer than three teeth are raised to three, which also keeps the step division below away
    // from zero.
    const int n = teeth < 3 ? 3 : teeth;
    for (int i = 0; i < n; ++i) {
        const float step = 2.0f * ArtMath::PI / static_cast<float>(n);
        const float a = step * static_cast<float>(i);
        // Root, rise, flat top, fall: a trapezoid tooth per step.
        const float offsets[4] = {0.0f, 0.18f, 0.5f, 0.68f};
        const float radii[4] = {root, outer, outer, root};
        for (int k = 0; k < 4; ++k) {
            const float t = a + step * offsets[k];
            v.push_back({cx + radii[k] * ArtMath::Sin(t), cy - radii[k] * ArtMath::Cos(t)});
        }
    }
    Shape gear = Shape::Polygon(std::move(v));
    // A hole of zero or less leaves the gear solid.
    if (hole > 0.0f) {
        gear = gear.Cut(Shape::Circle(cx, cy, hole));
    }
    return gear;
}

// Three 60 degree blades alternate with 60 degree gaps. `d` is one degree in radians, so the
// angles can be written in degrees.
Shape IconParts::Trefoil(float cx, float cy, float radius) {
    const float d = ArtMath::Degrees(1.0f);
    Shape blades = Shape::Sector(cx, cy, radius, 30.0f * d, 90.0f * d)
                       .Union(Shape::Sector(cx, cy, radius, 150.0f * d, 210.0f * d))
                       .Union(Shape::Sector(cx, cy, radius, 270.0f * d, 330.0f * d))
                       .Cut(Shape::Circle(cx, cy, radius * 0.3f));
    // The hub is added after the centre is cut, otherwise the cut would remove it. It reaches 0.18
    // of the radius and the blades start at 0.3, which leaves a clear band between them.
    return blades.Union(Shape::Circle(cx, cy, radius * 0.18f));
}

// Places 11 corners at equal angles and varies only their distance from the centre, so the same
// seed gives the same rock. Keep `roughness` below 1, or a corner can pass through the centre to
// the other side.
Shape IconParts::Rock(float cx, float cy, float radius, std::uint32_t seed, float roughness) {
    const Noise noise(seed);
    std::vector<Point> v;
    const int n = 11;
    for (int i = 0; i < n; ++i) {
        const float a = 2.0f * ArtMath::PI * static_cast<float>(i) / static_cast<float>(n);
        // Maps the hash from [0, 1) to a factor around 1: radius 10 with roughness 0.2 gives
        // corners between 8 and 12, before the final growth of 0.6.
        const float r = radius * (1.0f - roughness + 2.0f * roughness * noise.Hash(i, 0, 0));
        v.push_back({cx + r * ArtMath::Sin(a), cy - r * ArtMath::Cos(a)});
    }
    // Rounded a little so the facets read as stone, not as a star.
    return Shape::Polygon(std::move(v)).Grown(radius * 0.06f);
}

// `size` is the diameter of the bulb, not the full height. For size 40 the bulb rises 40 above
// `bottom`, and the neck and lip bring the top to about 55. The parts overlap, so their union has
// no gaps.
Shape IconParts::Flask(float cx, float bottom, float size) {
    const float r = size * 0.5f;
    const Shape bulb = Shape::Circle(cx, bottom - r, r);
    const Shape neck = Shape::RoundBox(cx, bottom - r * 2.0f, r * 0.32f, r * 0.7f, r * 0.1f);
    const Shape lip = Shape::RoundBox(cx, bottom - r * 2.65f, r * 0.46f, r * 0.12f, r * 0.1f);
    return bulb.Union(neck).Union(lip);
}

// Uses the same centre and size as Flask(), so equal arguments put the liquid inside the glass, at
// 0.82 of the bulb's radius.
Shape IconParts::FlaskLiquid(float cx, float bottom, float size, float level) {
    const float r = size * 0.5f;
    return Shape::Circle(cx, bottom - r, r * 0.82f)
        .Intersect(
            Shape::RoundBox(cx, bottom + r * 2.0f - level * r * 2.0f, r * 2.0f, r * 2.0f, 0.0f));
}

Shape IconParts::Arrow(float x0, float y0, float x1, float y1, float width) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float len = ArtMath::Sqrt(dx * dx + dy * dy);
    // A zero-length arrow has no direction, so it is taken to point up instead of dividing by
    // zero.
    const float ux = len > 0.0f ? dx / len : 0.0f;
    const float uy = len > 0.0f ? dy / len : -1.0f;
    const float head = width * 1.9f;
    // The shaft stops at the base of the head, so its round end stays hidden under the tip. An
    // arrow shorter than `head` puts this base behind the start point.
    const float bx = x1 - ux * head;
    const float by = y1 - uy * head;
    const Shape shaft = Shape::Capsule(x0, y0, bx, by, width * 0.5f);
    // The tip runs slightly past (x1, y1): at width 10 the head is 19 long, 28.5 across its base
    // and ends 2 beyond the target, before the growth of 1.2 rounds it.
    const Shape tip = Shape::Polygon({{x1 + ux * width * 0.2f, y1 + uy * width * 0.2f},
                                      {bx - uy * head * 0.75f, by + ux * head * 0.75f},
                                      {bx + uy * head * 0.75f, by - ux * head * 0.75f}})
                          .Grown(width * 0.12f);
    return shaft.Union(tip);
}

Shape IconParts::Wrench(float x0, float y0, float x1, float y1, float width) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float len = ArtMath::Sqrt(dx * dx + dy * dy);
    const float ux = len > 0.0f ? dx / len : 0.0f;
    const float uy = len > 0.0f ? dy / len : -1.0f;
    const Shape handle = Shape::Capsule(x0, y0, x1, y1, width * 0.5f);
    const Shape head = Shape::Circle(x1, y1, width * 1.35f);
    // The jaw opening points along the handle, beyond the head.
    const Shape jawPlaced =
        Shape::Capsule(x1 + ux * width * 0.35f, y1 + uy * width * 0.35f, x1 + ux * width * 2.2f,
                       y1 + uy * width * 2.2f, width * 0.45f);
    const Shape end =
        Shape::Circle(x0, y0, width * 0.75f).Cut(Shape::Circle(x0, y0, width * 0.32f));
    // The jaw is cut after handle and head are joined, so the slot also removes the part of the
    // handle that reaches into the head.
    return handle.Union(head).Cut(jawPlaced).Union(end);
}

// Two curves run from base to tip and back, with control points pushed to opposite sides by (kx,
// ky), the normal scaled to `width`. The curves do not reach their control points: halfway along,
// each side bulges about 0.71 of `width`.
Shape IconParts::Leaf(float x0, float y0, float x1, float y1, float width) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float nx = -dy;
    const float ny = dx;
    const float len = ArtMath::Sqrt(nx * nx + ny * ny);
    // With equal end points there is no normal, so the offset becomes zero.
    const float kx = len > 0.0f ? nx / len * width : 0.0f;
    const float ky = len > 0.0f ? ny / len * width : 0.0f;
    Path p;
    p.MoveTo(x0, y0)
        .CubicTo(x0 + dx * 0.25f + kx, y0 + dy * 0.25f + ky, x0 + dx * 0.7f + kx * 0.9f,
                 y0 + dy * 0.7f + ky * 0.9f, x1, y1)
        .CubicTo(x0 + dx * 0.7f - kx * 0.9f, y0 + dy * 0.7f - ky * 0.9f, x0 + dx * 0.25f - kx,
                 y0 + dy * 0.25f - ky, x0, y0);
    return p.ToShape();
}

Shape IconParts::CometTail(float x, float y, float radius, float length, float angle) {
    // Angle 0 points up and positive angles turn clockwise, so PI / 2 sends the tail to the right.
    const float ux = ArtMath::Sin(angle);
    const float uy = -ArtMath::Cos(angle);
    const float tx = x + ux * length;
    const float ty = y + uy * length;
    // The tail narrows from the full head radius to 0.15 of it. Its wide end passes through the
    // centre of the head, so the circle hides the flat edge.
    const Shape tail = Shape::Polygon({{x - uy * radius, y + ux * radius},
                                       {tx - uy * radius * 0.15f, ty + ux * radius * 0.15f},
                                       {tx + uy * radius * 0.15f, ty - ux * radius * 0.15f},
                                       {x + uy * radius, y - ux * radius}});
    return tail.Union(Shape::Circle(x, y, radius));
}

// Paint order creates the depth: the whole ring first, then the planet over it, then the near half
// of the ring again on top.
void IconParts::Planet(Canvas& canvas, float cx, float cy, float radius, const Colour& colour,
                       bool ring) {
    const float d = ArtMath::Degrees(1.0f);
    const Shape disc = Shape::Circle(cx, cy, radius);
    const Shape ringShape = Shape::Ellipse(cx, cy, radius * 1.7f, radius * 0.5f)
                                .Outline(radius * 0.22f)
                                .Turned(-18.0f * d, cx, cy);
    if (ring) {
        canvas.Fill(ringShape.Grown(1.2f), Paint(IconStyle::Ink(colour)));
        canvas.Fill(ringShape, Paint(colour.Lighter(0.5f)));
    }
    canvas.Fill(disc.Grown(1.8f), Paint(IconStyle::Ink(colour)));
    // The gradient is centred up and to the left, as if lit from there. The farthest point of the
    // disc is about 1.6 radii away, which is 0.84 of the gradient, so the darkest stop is
    // approached but not reached.
    canvas.Fill(disc, Paint::Radial(cx - radius * 0.4f, cy - radius * 0.45f, radius * 1.9f,
                                    Paint::Stops{{0.0f, colour.Lighter(0.55f)},
                                                 {0.45f, colour},
                                                 {1.0f, colour.Darker(0.6f)}}));
    canvas.Fill(
        Shape::Ellipse(cx - radius * 0.2f, cy + radius * 0.1f, radius * 0.9f, radius * 0.16f)
            .Turned(-18.0f * d, cx, cy)
            .Intersect(disc),
        Paint(colour.Darker(0.25f).WithAlpha(0.6f)), Blend::Atop);
    if (ring) {
        // The front half of the ring passes over the planet.
        const Shape front = ringShape.Intersect(
            Shape::RoundBox(cx, cy + radius * 2.0f, radius * 3.0f, radius * 2.0f, 0.0f)
                .Turned(-18.0f * d, cx, cy));
        // Ink is added only where the ring crosses the disc and its outline; elsewhere the first
        // pass has already outlined it.
        canvas.Fill(front.Grown(1.2f).Intersect(disc.Grown(2.0f)), Paint(IconStyle::Ink(colour)));
        canvas.Fill(front, Paint(colour.Lighter(0.5f)));
    }
}

}  // namespace Art
