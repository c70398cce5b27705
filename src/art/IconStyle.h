// The shared look of every icon: a soft drop shadow, a dark ink outline, a top-lit gradient
// body with a bevelled rim and a gloss, plus the glints and badges the icons are dressed with.
#pragma once

#include "art/Canvas.h"
#include "art/Colour.h"
#include "art/Shape.h"

namespace Art {

struct BodyStyle {
    float outline = 2.4f;  // ink width in design units
    bool shadow = true;    // a drop shadow below the part
    bool gloss = true;     // the white sheen across the upper part
    float bevel = 2.6f;    // width of the lit and shaded rims
};

class IconStyle {
public:
    // The ink colour that outlines a part of the given colour.
    static Colour Ink(const Colour& base);
    // One part of an icon in the house style.
    static void Body(Canvas& canvas, const Shape& shape, const Colour& base,
                     const BodyStyle& style = {});
    // A part with a custom fill (noise, stripes) but the same ink, rims and shadow.
    static void BodyPaint(Canvas& canvas, const Shape& shape, const Paint& fill, const Colour& ink,
                          const BodyStyle& style = {});
    // A four-pointed glint.
    static void Sparkle(Canvas& canvas, float x, float y, float size, const Colour& colour);
    // A thick rounded line in a flat colour.
    static void Line(Canvas& canvas, float x0, float y0, float x1, float y1, float width,
                     const Colour& colour);
    // The round backing of a boost icon and the rounded-square card of an ability icon.
    static void RoundBadge(Canvas& canvas, const Colour& top, const Colour& bottom);
    static void CardBadge(Canvas& canvas, const Colour& top, const Colour& bottom);
};

}  // namespace Art
