// What fills a shape: a flat colour, a linear or radial gradient through colour stops, or any
// function of the design-space position (noise surfaces, bands).
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "art/Colour.h"

namespace Art {

class Paint {
public:
    using Function = std::function<Colour(float x, float y)>;
    using Stops = std::vector<std::pair<float, Colour>>;  // positions in [0, 1], ascending

    explicit Paint(Function function);
    Paint(const Colour& colour);  // NOLINT: a flat colour reads naturally as a paint

    Colour At(float x, float y) const { return (*_function)(x, y); }

    // From (x0, y0) at 0 to (x1, y1) at 1.
    static Paint Linear(float x0, float y0, float x1, float y1, Stops stops);
    static Paint Linear(float x0, float y0, float x1, float y1, const Colour& from,
                        const Colour& to);
    // From the centre at 0 to `radius` at 1.
    static Paint Radial(float cx, float cy, float radius, Stops stops);
    // The colour at t along the stops (clamped to the ends).
    static Colour Sample(const Stops& stops, float t);

private:
    std::shared_ptr<const Function> _function;
};

}  // namespace Art
