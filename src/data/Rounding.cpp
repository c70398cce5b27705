// Rounding: saturating floor into a 32-bit int, and rounding with midpoints to even.
#include "data/Rounding.h"

#include <cmath>
#include <limits>

namespace Data {

std::int32_t FloorToIntSaturated(double value) {
    // Inside the range truncation and one correction give the floor without a library call:
    // the wallet floors every listed amount at every change.
    if (value >= -2147483648.0 && value < 2147483648.0) {
        auto whole = static_cast<std::int32_t>(value);
        if (static_cast<double>(whole) > value) {
            --whole;
        }
        return whole;
    }
    if (value >= 2147483648.0) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < -2147483648.0) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return 0;  // NaN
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
