// Outlines that several icons share: gears, the radiation trefoil, rocks, flasks, arrows,
// wrenches, leaves, comets and little planets.
#pragma once

#include <cstdint>

#include "art/Canvas.h"
#include "art/Shape.h"

namespace Art {

class IconParts {
public:
    static Shape Gear(float cx, float cy, int teeth, float outer, float root, float hole);
    static Shape Trefoil(float cx, float cy, float radius);
    // A lumpy rock outline around a circle, its bumps from `seed`.
    static Shape Rock(float cx, float cy, float radius, std::uint32_t seed, float roughness);
    // A round-bottomed flask standing on (cx, bottom); `liquid` is the part below the level.
    static Shape Flask(float cx, float bottom, float size);
    static Shape FlaskLiquid(float cx, float bottom, float size, float level);
    static Shape Arrow(float x0, float y0, float x1, float y1, float width);
    // A wrench from (x0, y0), the open jaw at (x1, y1).
    static Shape Wrench(float x0, float y0, float x1, float y1, float width);
    static Shape Leaf(float x0, float y0, float x1, float y1, float width);
    // A comet head at (x, y) with its tail streaming toward `angle` (radians from up).
    static Shape CometTail(float x, float y, float radius, float length, float angle);
    // A small lit planet with an optional ring, drawn straight onto the canvas.
    static void Planet(Canvas& canvas, float cx, float cy, float radius, const Colour& colour,
                       bool ring);
};

}  // namespace Art
