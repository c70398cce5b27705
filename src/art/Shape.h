// A 2D shape as a signed distance (negative inside) in design units, with a bounding box, and
// the ways shapes combine: union, cut, intersection, growth, outline, moves and turns.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Art {

struct Point {
    float x = 0.0f, y = 0.0f;
};

// An axis-aligned box, corners included; a box with x1 < x0 is empty.
struct Box {
    float x0 = 0.0f, y0 = 0.0f, x1 = -1.0f, y1 = -1.0f;
};

class Shape {
public:
    using Distance = std::function<float(float x, float y)>;

    Shape(Distance distance, Box bounds);

    // Signed distance from (x, y) to the outline: negative inside. Exact for the primitives,
    // a close bound after a union or a cut, which is what the anti-aliasing needs.
    float DistanceAt(float x, float y) const { return (*_distance)(x, y); }
    const Box& Bounds() const { return _bounds; }

    static Shape Circle(float cx, float cy, float radius);
    static Shape Ellipse(float cx, float cy, float rx, float ry);
    // A box of half extents (hw, hh) with corners rounded by `radius`.
    static Shape RoundBox(float cx, float cy, float hw, float hh, float radius);
    // A segment thickened by `radius`, round ends.
    static Shape Capsule(float x0, float y0, float x1, float y1, float radius);
    // A closed polygon (any winding, may be concave; the even-odd rule decides inside).
    static Shape Polygon(std::vector<Point> points);
    // A star of `points` tips between radii `outer` and `inner`; the first tip at `rotation`
    // radians from straight up.
    static Shape Star(float cx, float cy, int points, float outer, float inner, float rotation);
    // A regular polygon of `sides` corners at radius `radius`, the first at `rotation`.
    static Shape Regular(float cx, float cy, int sides, float radius, float rotation);
    // The band between radii r - width/2 and r + width/2.
    static Shape Ring(float cx, float cy, float radius, float width);
    // A pie slice of a circle between two angles (radians clockwise from up), a < b.
    static Shape Sector(float cx, float cy, float radius, float a, float b);

    Shape Union(const Shape& other) const;
    Shape Cut(const Shape& other) const;  // this minus other
    Shape Intersect(const Shape& other) const;
    Shape Grown(float amount) const;   // negative shrinks
    Shape Outline(float width) const;  // a band of `width` centred on the edge
    Shape Moved(float dx, float dy) const;
    Shape Turned(float radians, float cx, float cy) const;  // clockwise on screen
    Shape Scaled(float k, float cx, float cy) const;
    // The same shape sampled once onto a grid of `pixelsPerUnit` cells per unit reaching
    // `margin` units past its box, then read back by bilinear lookup: far cheaper to draw many
    // times (outline, fill, rims) than a long path evaluated afresh at every pixel.
    Shape Baked(float pixelsPerUnit, float margin) const;

private:
    std::shared_ptr<const Distance> _distance;
    Box _bounds;
};

}  // namespace Art
