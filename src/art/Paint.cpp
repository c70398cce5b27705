// Paint: gradients through colour stops.
#include "art/Paint.h"

#include "art/ArtMath.h"

namespace Art {

Paint::Paint(Function function)
    : _function(std::make_shared<const Function>(std::move(function))) {}

// Ignores the position, so flat colours and gradients go through the same function interface.
Paint::Paint(const Colour& colour)
    : _function(std::make_shared<const Function>([colour](float, float) { return colour; })) {}

// Stops must be in ascending order. Positions outside them take the end colours, and an empty list
// gives a default Colour. With stops at 0 and 0.5, t = 0.25 mixes them equally. Two stops at one
// position make a hard edge.
Colour Paint::Sample(const Stops& stops, float t) {
    if (stops.empty()) {
        return {};
    }
    if (t <= stops.front().first) {
        return stops.front().second;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            const float k = span > 0.0f ? (t - stops[i - 1].first) / span : 1.0f;
            return Colour::Mix(stops[i - 1].second, stops[i].second, k);
        }
    }
    return stops.back().second;
}

Paint Paint::Linear(float x0, float y0, float x1, float y1, Stops stops) {
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float len2 = dx * dx + dy * dy;
    // Projects the point onto the axis: from (0, 0) to (0, 100), any point at y = 25 gets t =
    // 0.25. A zero-length axis uses t = 0 throughout. Values are captured by copy because the
    // function outlives this call.
    return Paint([=, stops = std::move(stops)](float x, float y) {
        const float t = len2 > 0.0f ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0.0f;
        return Sample(stops, t);
    });
}

Paint Paint::Linear(float x0, float y0, float x1, float y1, const Colour& from, const Colour& to) {
    return Linear(x0, y0, x1, y1, Stops{{0.0f, from}, {1.0f, to}});
}

Paint Paint::Radial(float cx, float cy, float radius, Stops stops) {
    return Paint([=, stops = std::move(stops)](float x, float y) {
        const float dx = x - cx;
        const float dy = y - cy;
        // Distance is measured in radii, so t is 1 on the circle and larger outside, where
        // Sample() holds the last colour. A radius of zero or less gives t = 0 everywhere.
        const float t = radius > 0.0f ? ArtMath::Sqrt(dx * dx + dy * dy) / radius : 0.0f;
        return Sample(stops, t);
    });
}

}  // namespace Art
