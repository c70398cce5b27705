// IconStyle: layered fills that give every icon the same soft, top-lit, outlined finish.
#include "art/IconStyle.h"

#include "art/ArtMath.h"

namespace Art {

namespace {
const Colour NIGHT = Colour::Hex(0x1b1235);
}

Colour IconStyle::Ink(const Colour& base) {
    // Moving the darkened colour 45% toward NIGHT gives outlines of different hues a common tint.
    // Alpha is forced to 1, so a translucent base still gets an opaque outline.
    return Colour::Mix(base.Darker(0.7f), NIGHT, 0.45f).WithAlpha(1.0f);
}

void IconStyle::Body(Canvas& canvas, const Shape& shape, const Colour& base,
                     const BodyStyle& style) {
    const Box& b = shape.Bounds();
    // The axis leans right by a quarter of the width, so the light seems to come from the upper
    // left. In a 100 by 100 box the centre lies at 0.59, and the bottom right corner at 1.18 takes
    // the last colour.
    const Paint fill = Paint::Linear(
        b.x0, b.y0, b.x0 + (b.x1 - b.x0) * 0.25f, b.y1,
        Paint::Stops{{0.0f, base.Lighter(0.45f)}, {0.5f, base}, {1.0f, base.Darker(0.28f)}});
    BodyPaint(canvas, shape, fill, Ink(base), style);
}

// The layers go from back to front: shadow, ink, fill, rims, gloss. The ink is a grown copy of the
// whole shape, so the fill must cover it to leave just the outline visible.
void IconStyle::BodyPaint(Canvas& canvas, const Shape& original, const Paint& fill,
                          const Colour& ink, const BodyStyle& style) {
    // Drawn six times over: sample it once.
    const Shape shape = original.Baked(canvas.PixelsPerUnit(), style.outline + 8.0f);
    const Shape outer = shape.Grown(style.outline);
    if (style.shadow) {
        canvas.Shadow(outer, 0.0f, 3.0f, 2.5f, Colour::Hex(0x0a0618, 0.38f));
    }
    canvas.Fill(outer, Paint(ink));
    canvas.Fill(shape, fill);
    // Each rim is what remains of the shape after cutting a shifted copy of itself. At bevel 2.6
    // the copy moves up by 2.6 and left by 2.08, which leaves a dark crescent along the lower
    // right.
    if (style.bevel > 0.0f) {
        const float k = style.bevel;
        // The rim facing away from the light, then the one facing it.
        canvas.Fill(shape.Cut(shape.Moved(-k * 0.8f, -k)), Paint(ink.WithAlpha(0.35f)),
                    Blend::Atop);
        canvas.Fill(shape.Cut(shape.Moved(k * 0.7f, k * 0.9f)), Paint(Colour::Hex(0xffffff, 0.42f)),
                    Blend::Atop);
    }
    if (style.gloss) {
        const Box& b = shape.Bounds();
        const float w = b.x1 - b.x0;
        const float h = b.y1 - b.y0;
        // The sheen is held inside a shrunken shape so it stays off the rims. It ends at 0.48 of
        // the height, just before its gradient reaches zero at 0.5, so no lower edge shows.
        const Shape sheen = Shape::Ellipse(b.x0 + w * 0.42f, b.y0 + h * 0.18f, w * 0.46f, h * 0.3f)
                                .Intersect(shape.Grown(-style.bevel * 0.9f));
        canvas.Fill(sheen,
                    Paint::Linear(0.0f, b.y0, 0.0f, b.y0 + h * 0.5f, Colour::Hex(0xffffff, 0.34f),
                                  Colour::Hex(0xffffff, 0.0f)),
                    Blend::Atop);
    }
}

// The glow goes down first, so the star and its white core stay crisp on top.
void IconStyle::Sparkle(Canvas& canvas, float x, float y, float size, const Colour& colour) {
    const Shape star = Shape::Star(x, y, 4, size, size * 0.22f, 0.0f);
    canvas.Glow(Shape::Circle(x, y, size * 0.25f), size * 0.9f, colour.WithAlpha(0.45f));
    canvas.Fill(star, Paint(colour));
    canvas.Fill(Shape::Circle(x, y, size * 0.2f), Paint(Colour::Hex(0xffffff)));
}

void IconStyle::Line(Canvas& canvas, float x0, float y0, float x1, float y1, float width,
                     const Colour& colour) {
    // The capsule takes a radius, hence half the width. Its round ends extend the line by that
    // much beyond both points.
    canvas.Fill(Shape::Capsule(x0, y0, x1, y1, width * 0.5f), Paint(colour));
}

// Works in fixed coordinates on a 100-unit square and covers most of it, so it has to be drawn
// before the symbol that sits on it.
void IconStyle::RoundBadge(Canvas& canvas, const Colour& top, const Colour& bottom) {
    const Shape disc = Shape::Circle(50.0f, 50.0f, 45.0f);
    canvas.Shadow(disc, 0.0f, 2.5f, 2.0f, Colour::Hex(0x000000, 0.4f));
    canvas.Fill(disc.Grown(1.5f), Paint(Colour::Hex(0xffe7a0)));
    canvas.Fill(disc, Paint::Linear(0.0f, 8.0f, 0.0f, 92.0f, top, bottom));
    canvas.Fill(Shape::Ring(50.0f, 50.0f, 41.5f, 2.5f), Paint(Colour::Hex(0xffffff, 0.25f)));
    // The highlight spans y 10 to 46, the same range as its gradient, so it fades out exactly at
    // its lower edge.
    canvas.Fill(Shape::Ellipse(50.0f, 28.0f, 32.0f, 18.0f).Intersect(disc),
                Paint::Linear(0.0f, 10.0f, 0.0f, 46.0f, Colour::Hex(0xffffff, 0.22f),
                              Colour::Hex(0xffffff, 0.0f)));
}

// Like RoundBadge(), this is a backing to draw first. The card spans 6 to 94, and its gradient
// uses the same limits.
void IconStyle::CardBadge(Canvas& canvas, const Colour& top, const Colour& bottom) {
    const Shape card = Shape::RoundBox(50.0f, 50.0f, 44.0f, 44.0f, 14.0f);
    canvas.Shadow(card, 0.0f, 2.5f, 2.0f, Colour::Hex(0x000000, 0.4f));
    canvas.Fill(card.Grown(1.5f), Paint(Colour::Hex(0x0e0a22)));
    canvas.Fill(card, Paint::Linear(0.0f, 6.0f, 0.0f, 94.0f, top, bottom));
    canvas.Fill(Shape::RoundBox(50.0f, 50.0f, 40.5f, 40.5f, 11.0f).Outline(1.6f),
                Paint(Colour::Hex(0xffffff, 0.18f)));
    // Faint stars on the card.
    const float stars[6][3] = {{18, 20, 1.0f}, {80, 16, 0.8f}, {70, 82, 1.1f},
                               {24, 78, 0.7f}, {86, 54, 0.9f}, {12, 48, 0.8f}};
    for (const auto& s : stars) {
        canvas.Fill(Shape::Circle(s[0], s[1], s[2]), Paint(Colour::Hex(0xffffff, 0.45f)));
    }
}

}  // namespace Art
