// Rounding: saturating floor into a 32-bit int.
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

}  // namespace Data
