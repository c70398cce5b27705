// Outlines built from lines and Bézier curves, flattened into polygons for the shapes.
#pragma once

#include <vector>

#include "art/Shape.h"

namespace Art {

// Builds polygon outlines from lines and Bézier curves (flattened into short segments).
class Path {
public:
    Path& MoveTo(float x, float y);
    Path& LineTo(float x, float y);
    Path& QuadTo(float cx, float cy, float x, float y);
    Path& CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y);
    // The outline so far as a polygon.
    Shape ToShape() const;
    // The outline mirrored about the vertical line x = axis and joined to itself: for
    // symmetric outlines drawn from the top of the axis down one side.
    Shape MirroredShape(float axis) const;
    const std::vector<Point>& Points() const { return _points; }

private:
    std::vector<Point> _points;
};

}  // namespace Art
