// Rounding: saturating floor into a 32-bit int, and rounding with midpoints to even.
#include "data/Rounding.h"

#include <cmath>
#include <limits>

namespace Data {

std::int32_t FloorToIntSaturated(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double floored = std::floor(value);
    if (floored >= 2147483648.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (floored < -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(floored);
}

double RoundHalfToEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below + 1.0;
    if (fraction < 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) == 0.0)) {
        rounded = below;
    }
    return std::copysign(rounded, value);  // a zero keeps the sign of what was rounded
}

}  // namespace Data
