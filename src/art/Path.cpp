// Path: curves flattened into short segments, about one per three units of length.
#include "art/Path.h"

#include "art/ArtMath.h"

namespace Art {

namespace {

// Builds outlines by appending points to one list, whose last point is where the next segment
// starts. Curves are sampled at even parameter steps, and the two shape methods hand a copy of the
// list to Shape::Polygon, so a path can be extended afterwards.
float Length(float x, float y) {
    return ArtMath::Sqrt(x * x + y * y);
}

}  // namespace

Path& Path::MoveTo(float x, float y) {
    _points.push_back({x, y});
    return *this;
}

Path& Path::LineTo(float x, float y) {
    _points.push_back({x, y});
    return *this;
}

Path& Path::QuadTo(float cx, float cy, float x, float y) {
    const Point p0 = _points.empty() ? Point{x, y} : _points.back();
    const int steps = 10;
    // Starts at 1 because p0 is already stored; at the last step u is 0, so the curve ends exactly
    // on (x, y).
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1.0f - t;
        _points.push_back({u * u * p0.x + 2.0f * u * t * cx + t * t * x,
                           u * u * p0.y + 2.0f * u * t * cy + t * t * y});
    }
    return *this;
}

Path& Path::CubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    const Point p0 = _points.empty() ? Point{x, y} : _points.back();
    // About one segment per three units of the control polygon's length, 4 to 14.
    const float reach =
        Length(c1x - p0.x, c1y - p0.y) + Length(c2x - c1x, c2y - c1y) + Length(x - c2x, y - c2y);
    // A reach of 30 gives 10 segments, 6 is raised to 4 and 60 is held at 14.
    const int steps = static_cast<int>(ArtMath::Clamp(reach / 3.0f, 4.0f, 14.0f));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1.0f - t;
        const float a = u * u * u;
        const float b = 3.0f * u * u * t;
        const float c = 3.0f * u * t * t;
        const float d = t * t * t;
        _points.push_back(
            {a * p0.x + b * c1x + c * c2x + d * x, a * p0.y + b * c1y + c * c2y + d * y});
    }
    return *this;
}

Shape Path::ToShape() const {
    return Shape::Polygon(_points);
}

Shape Path::MirroredShape(float axis) const {
    std::vector<Point> all = _points;
    // Walked backwards so the outline returns to its start without crossing itself; with axis 50,
    // (86, 20) becomes (14, 20).
    for (auto it = _points.rbegin(); it != _points.rend(); ++it) {
        all.push_back({2.0f * axis - it->x, it->y});
    }
    return Shape::Polygon(std::move(all));
}

}  // namespace Art
