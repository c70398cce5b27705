// Shape: signed distances of the primitives and their combinations.
#include "art/Shape.h"

#include <utility>

#include "art/ArtMath.h"

namespace Art {

namespace {

// Builds 2D shapes as signed-distance functions: a shape answers with a negative value inside,
// zero on its edge and a positive value outside, and carries a bounding box alongside. Primitives
// create the function directly, while combinations and transforms wrap the functions of existing
// shapes in a new one, so a query at the outermost shape runs down the whole chain. Shapes are
// never changed in place; each operation returns a new one that shares its sources' functions.
// Baking samples a finished chain into a grid, so that later queries cost one lookup.
Box Inflate(const Box& b, float amount) {
    return {b.x0 - amount, b.y0 - amount, b.x1 + amount, b.y1 + amount};
}

// A box with x1 below x0 counts as empty, and the other box is returned as is. Without these
// checks the inverted corners would leak into the minimum and maximum and stretch the result.
Box UnionBox(const Box& a, const Box& b) {
    if (a.x1 < a.x0) {
        return b;
    }
    if (b.x1 < b.x0) {
        return a;
    }
    return {ArtMath::Min(a.x0, b.x0), ArtMath::Min(a.y0, b.y0), ArtMath::Max(a.x1, b.x1),
            ArtMath::Max(a.y1, b.y1)};
}

// Boxes that lie apart give inverted corners, not a special value: x ranges 0..10 and 20..30 give
// x0 = 20 and x1 = 10, which UnionBox takes as empty.
Box IntersectBox(const Box& a, const Box& b) {
    return {ArtMath::Max(a.x0, b.x0), ArtMath::Max(a.y0, b.y0), ArtMath::Min(a.x1, b.x1),
            ArtMath::Min(a.y1, b.y1)};
}

Box PointsBox(const std::vector<Point>& points) {
    Box box;
    if (points.empty()) {
        return box;
    }
    // Starts from the first point and not from zeros, which would pull the origin into every box.
    box = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (const Point& p : points) {
        box.x0 = ArtMath::Min(box.x0, p.x);
        box.y0 = ArtMath::Min(box.y0, p.y);
        box.x1 = ArtMath::Max(box.x1, p.x);
        box.y1 = ArtMath::Max(box.y1, p.y);
    }
    return box;
}

float Length(float x, float y) {
    return ArtMath::Sqrt(x * x + y * y);
}

}  // namespace

// The function is held through a shared pointer to const, so copying a shape copies no closure,
// and shapes built from this one can keep the function alive after this one is gone.
Shape::Shape(Distance distance, Box bounds)
    : _distance(std::make_shared<const Distance>(std::move(distance))), _bounds(bounds) {}

Shape Shape::Circle(float cx, float cy, float radius) {
    return Shape([=](float x, float y) { return Length(x - cx, y - cy) - radius; },
                 {cx - radius, cy - radius, cx + radius, cy + radius});
}

Shape Shape::Ellipse(float cx, float cy, float rx, float ry) {
    if (rx == ry) {
        return Circle(cx, cy, rx);
    }
    // The usual first-order estimate: exact on the axes, close enough near the edge.
    return Shape(
        [=](float x, float y) {
            const float px = (x - cx) / rx;
            const float py = (y - cy) / ry;
            const float k0 = Length(px, py);
            const float k1 = Length(px / rx, py / ry);
            // The gradient term is zero at the centre, where the division below would be 0/0. The
            // nearest edge from there lies at the smaller radius.
            if (k1 <= 0.0f) {
                return -ArtMath::Min(rx, ry);
            }
            // With rx = 20 and ry = 10, a point 30 to the right of the centre has k0 = 1.5 and k1
            // = 0.075, which gives 1.5 * 0.5 / 0.075 = 10.
            return k0 * (k0 - 1.0f) / k1;
        },
        {cx - rx, cy - ry, cx + rx, cy + ry});
}

Shape Shape::RoundBox(float cx, float cy, float hw, float hh, float radius) {
    // The radius cannot exceed the smaller half side, or the inner box measured against below
    // would have a negative size.
    const float r = ArtMath::Min(radius, ArtMath::Min(hw, hh));
    return Shape(
        [=](float x, float y) {
            // Measures from an inner box shrunk by r, whose corners are the centres of the
            // rounding arcs. For half sides 10 and 6 with r = 2, an offset of (11, 8) gives q =
            // (3, 4), so outside is 5 and the distance 3. At the centre q = (-8, -4), so inside is
            // -4 and the distance -6.
            const float qx = ArtMath::Abs(x - cx) - (hw - r);
            const float qy = ArtMath::Abs(y - cy) - (hh - r);
            const float outside = Length(ArtMath::Max(qx, 0.0f), ArtMath::Max(qy, 0.0f));
            const float inside = ArtMath::Min(ArtMath::Max(qx, qy), 0.0f);
            return outside + inside - r;
        },
        {cx - hw, cy - hh, cx + hw, cy + hh});
}

Shape Shape::Capsule(float x0, float y0, float x1, float y1, float radius) {
    return Shape(
        [=](float x, float y) {
            const float ex = x1 - x0;
            const float ey = y1 - y0;
            const float wx = x - x0;
            const float wy = y - y0;
            const float ee = ex * ex + ey * ey;
            // The projection onto the segment, held to 0..1 so that points beyond an end measure
            // to that end, which makes the round caps. A segment of zero length takes t = 0 and
            // becomes a circle.
            const float t = ee > 0.0f ? ArtMath::Saturate((wx * ex + wy * ey) / ee) : 0.0f;
            return Length(wx - ex * t, wy - ey * t) - radius;
        },
        Inflate({ArtMath::Min(x0, x1), ArtMath::Min(y0, y1), ArtMath::Max(x0, x1),
                 ArtMath::Max(y0, y1)},
                radius));
}

Shape Shape::Polygon(std::vector<Point> points) {
    // The box must be taken before the points are moved away in the next statement.
    const Box box = PointsBox(points);
    auto shared = std::make_shared<const std::vector<Point>>(std::move(points));
    return Shape(
        [shared](float x, float y) {
            const std::vector<Point>& v = *shared;
            const std::size_t n = v.size();
            if (n < 3) {
                // Fewer than three points enclose nothing, so every query reads as far outside.
                return 1e9f;
            }
            // Squared distances are compared throughout, and one root is taken after the loop.
            float best = (x - v[0].x) * (x - v[0].x) + (y - v[0].y) * (y - v[0].y);
            bool inside = false;
            // j trails i by one and starts at the last point, so the first pass handles the
            // closing edge.
            for (std::size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                const float ex = v[j].x - v[i].x;
                const float ey = v[j].y - v[i].y;
                const float wx = x - v[i].x;
                const float wy = y - v[i].y;
                const float ee = ex * ex + ey * ey;
                const float t = ee > 0.0f ? ArtMath::Saturate((wx * ex + wy * ey) / ee) : 0.0f;
                const float bx = wx - ex * t;
                const float by = wy - ey * t;
                best = ArtMath::Min(best, bx * bx + by * by);
                // Even-odd test: each edge crossed by a ray from the point towards larger x flips
                // the state, so the points may run in either direction. One end is compared with
                // >= and the other with <, so a vertex exactly at the point's height is not
                // counted twice.
                const bool c1 = y >= v[i].y;
                const bool c2 = y < v[j].y;
                const bool c3 = ex * wy > ey * wx;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) {
                    inside = !inside;
                }
            }
            const float d = ArtMath::Sqrt(best);
            return inside ? -d : d;
        },
        box);
}

// Outer and inner vertices alternate at steps of PI / points: five points make ten vertices 36
// degrees apart. Angle 0 points towards smaller y, and angles grow towards larger x. Fewer than
// two points are raised to two.
Shape Shape::Star(float cx, float cy, int points, float outer, float inner, float rotation) {
    std::vector<Point> v;
    const int n = points < 2 ? 2 : points;
    for (int i = 0; i < n * 2; ++i) {
        const float a = rotation + ArtMath::PI * static_cast<float>(i) / static_cast<float>(n);
        const float r = (i % 2 == 0) ? outer : inner;
        v.push_back({cx + r * ArtMath::Sin(a), cy - r * ArtMath::Cos(a)});
    }
    return Polygon(std::move(v));
}

// Uses the same angle convention as Star, so with no rotation the first corner sits at (cx, cy -
// radius). Fewer than three sides are raised to three.
Shape Shape::Regular(float cx, float cy, int sides, float radius, float rotation) {
    std::vector<Point> v;
    const int n = sides < 3 ? 3 : sides;
    for (int i = 0; i < n; ++i) {
        const float a =
            rotation + 2.0f * ArtMath::PI * static_cast<float>(i) / static_cast<float>(n);
        v.push_back({cx + radius * ArtMath::Sin(a), cy - radius * ArtMath::Cos(a)});
    }
    return Polygon(std::move(v));
}

// The width is centred on the radius: radius 20 and width 4 cover 18 to 22.
Shape Shape::Ring(float cx, float cy, float radius, float width) {
    return Circle(cx, cy, radius).Outline(width);
}

Shape Shape::Sector(float cx, float cy, float radius, float a, float b) {
    // A wedge between two half-planes through the centre, cut to the circle. The wedge's
    // distance is exact on its straight sides and a bound elsewhere, enough for the edge.
    const float span = b - a;
    // The wedge is symmetric about its middle angle, so the function can fold both sides into one
    // through the absolute value of u.
    const float mid = a + span * 0.5f;
    const float half = span * 0.5f;
    const float ms = ArtMath::Sin(mid);
    const float mc = ArtMath::Cos(mid);
    const float hs = ArtMath::Sin(half);
    const float hc = ArtMath::Cos(half);
    Box box{cx, cy, cx, cy};
    for (int i = 0; i <= 8; ++i) {
        const float t = a + span * static_cast<float>(i) / 8.0f;
        const float x = cx + radius * ArtMath::Sin(t);
        const float y = cy - radius * ArtMath::Cos(t);
        box = {ArtMath::Min(box.x0, x), ArtMath::Min(box.y0, y), ArtMath::Max(box.x1, x),
               ArtMath::Max(box.y1, y)};
    }
    const Shape wedge(
        [=](float x, float y) {
            // Into the wedge's frame: u across the middle line, v along it (outward).
            const float dx = x - cx;
            const float dy = y - cy;
            const float v = dx * ms - dy * mc;
            const float u = dx * mc + dy * ms;
            const float au = ArtMath::Abs(u);
            // Distance to the side line at angle `half` from the middle (positive outside).
            const float side = au * hc - v * hs;
            // From a half circle upwards the apex test below must be skipped. With half at 135
            // degrees, a point 10 along the middle line gives 10 * hc = -7.07 there and would read
            // as outside at +10, though it lies inside; side gives -7.07.
            if (half >= ArtMath::PI * 0.5f) {
                return side;
            }
            // Behind the apex the corner point is the nearest.
            if (au * hs + v * hc < 0.0f) {
                return Length(dx, dy);
            }
            return side;
        },
        box);
    return wedge.Intersect(Circle(cx, cy, radius));
}

Shape Shape::Union(const Shape& other) const {
    const auto a = _distance;
    const auto b = other._distance;
    return Shape([a, b](float x, float y) { return ArtMath::Min((*a)(x, y), (*b)(x, y)); },
                 UnionBox(_bounds, other._bounds));
}

// Negating the other distance turns its inside into outside: a point at -5 in this shape and -2 in
// the other gives max(-5, 2) = 2, outside. Cutting only removes area, so the bounds can stay.
Shape Shape::Cut(const Shape& other) const {
    const auto a = _distance;
    const auto b = other._distance;
    return Shape([a, b](float x, float y) { return ArtMath::Max((*a)(x, y), -(*b)(x, y)); },
                 _bounds);
}

Shape Shape::Intersect(const Shape& other) const {
    const auto a = _distance;
    const auto b = other._distance;
    return Shape([a, b](float x, float y) { return ArtMath::Max((*a)(x, y), (*b)(x, y)); },
                 IntersectBox(_bounds, other._bounds));
}

// A negative amount shrinks the shape but leaves the box alone, which still covers the result.
Shape Shape::Grown(float amount) const {
    const auto a = _distance;
    return Shape([a, amount](float x, float y) { return (*a)(x, y) - amount; },
                 Inflate(_bounds, amount > 0.0f ? amount : 0.0f));
}

// Taking the absolute value makes both sides of the old edge positive, so only a band of half the
// width on either side stays inside and the interior becomes hollow.
Shape Shape::Outline(float width) const {
    const auto a = _distance;
    const float half = width * 0.5f;
    return Shape([a, half](float x, float y) { return ArtMath::Abs((*a)(x, y)) - half; },
                 Inflate(_bounds, half));
}

// The query point is shifted back into the source's frame while the box is shifted forward.
Shape Shape::Moved(float dx, float dy) const {
    const auto a = _distance;
    return Shape([a, dx, dy](float x, float y) { return (*a)(x - dx, y - dy); },
                 {_bounds.x0 + dx, _bounds.y0 + dy, _bounds.x1 + dx, _bounds.y1 + dy});
}

Shape Shape::Turned(float radians, float cx, float cy) const {
    const auto a = _distance;
    const float s = ArtMath::Sin(radians);
    const float c = ArtMath::Cos(radians);
    // The box of the turned box corners.
    const Point corners[4] = {{_bounds.x0, _bounds.y0},
                              {_bounds.x1, _bounds.y0},
                              {_bounds.x0, _bounds.y1},
                              {_bounds.x1, _bounds.y1}};
    std::vector<Point> turned;
    for (const Point& p : corners) {
        const float dx = p.x - cx;
        const float dy = p.y - cy;
        turned.push_back({cx + dx * c - dy * s, cy + dx * s + dy * c});
    }
    return Shape(
        [a, s, c, cx, cy](float x, float y) {
            const float dx = x - cx;
            const float dy = y - cy;
            // The inverse of the turn applied to the corners, hence the swapped signs of s. On a
            // quarter turn the corner offset (10, 0) goes to (0, 10), and a query at (0, 10) reads
            // the source at (10, 0).
            return (*a)(cx + dx * c + dy * s, cy - dx * s + dy * c);
        },
        PointsBox(turned));
}

// The result is multiplied by k to bring the distance back to outer units. For a circle of radius
// 10 with k = 2, a point 30 away from the shared centre reads the source at 15, gets 5 and returns
// 10, which is 30 - 20. k must be above zero, since it is a divisor and a negative one would flip
// the sign.
Shape Shape::Scaled(float k, float cx, float cy) const {
    const auto a = _distance;
    return Shape(
        [a, k, cx, cy](float x, float y) { return (*a)(cx + (x - cx) / k, cy + (y - cy) / k) * k; },
        {cx + (_bounds.x0 - cx) * k, cy + (_bounds.y0 - cy) * k, cx + (_bounds.x1 - cx) * k,
         cy + (_bounds.y1 - cy) * k});
}

// The margin widens the sampled area only, not the bounds of the result, so a later Grown or
// Outline can still read sampled distances just outside the edge.
Shape Shape::Baked(float pixelsPerUnit, float margin) const {
    struct Grid {
        float x0, y0, step;
        int w, h;
        std::vector<float> values;
    };
    // A cell of a pixel and a half: distances along an edge are smooth, so bilinear reads
    // between samples keep the edge where it was.
    const float step = pixelsPerUnit > 0.0f ? 1.5f / pixelsPerUnit : 1.0f;
    const Box box = Inflate(_bounds, margin);
    // An empty shape has nothing to sample and is returned unbaked.
    if (box.x1 < box.x0 || box.y1 < box.y0) {
        return *this;
    }
    auto grid = std::make_shared<Grid>();
    grid->x0 = box.x0;
    grid->y0 = box.y0;
    grid->step = step;
    // One extra sample makes up for the truncation and one closes the last cell. A width of 30 at
    // a step of 0.75 gives 42 samples, the last at 30.75. There are also at least two per axis, as
    // the lookup needs a full cell.
    grid->w = static_cast<int>((box.x1 - box.x0) / step) + 2;
    grid->h = static_cast<int>((box.y1 - box.y0) / step) + 2;
    grid->values.resize(static_cast<std::size_t>(grid->w) * static_cast<std::size_t>(grid->h));
    for (int j = 0; j < grid->h; ++j) {
        for (int i = 0; i < grid->w; ++i) {
            grid->values[static_cast<std::size_t>(j) * static_cast<std::size_t>(grid->w) +
                         static_cast<std::size_t>(i)] =
                DistanceAt(box.x0 + static_cast<float>(i) * step,
                           box.y0 + static_cast<float>(j) * step);
        }
    }
    const std::shared_ptr<const Grid> g = grid;
    return Shape(
        [g](float x, float y) {
            const float fx = (x - g->x0) / g->step;
            const float fy = (y - g->y0) / g->step;
            const float maxX = static_cast<float>(g->w - 1);
            const float maxY = static_cast<float>(g->h - 1);
            const float cx = ArtMath::Clamp(fx, 0.0f, maxX);
            const float cy = ArtMath::Clamp(fy, 0.0f, maxY);
            int i = static_cast<int>(cx);
            int j = static_cast<int>(cy);
            // On the last sample the cell is stepped back by one, so that k + 1 and k + w + 1 stay
            // within the grid. With 42 samples, cx = 41 gives i = 40 and tx = 1, which reads the
            // last sample exactly.
            i = i >= g->w - 1 ? g->w - 2 : i;
            j = j >= g->h - 1 ? g->h - 2 : j;
            const float tx = cx - static_cast<float>(i);
            const float ty = cy - static_cast<float>(j);
            const std::size_t w = static_cast<std::size_t>(g->w);
            const std::size_t k = static_cast<std::size_t>(j) * w + static_cast<std::size_t>(i);
            const float top = ArtMath::Mix(g->values[k], g->values[k + 1], tx);
            const float bottom = ArtMath::Mix(g->values[k + w], g->values[k + w + 1], tx);
            // Past the grid, the distance grows by how far the point lies outside it.
            const float outside = Length((fx - cx) * g->step, (fy - cy) * g->step);
            return ArtMath::Mix(top, bottom, ty) + outside;
        },
        _bounds);
}

}  // namespace Art
