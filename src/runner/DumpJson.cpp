// DumpJson: float values that survive a trip through text.
#include "runner/DumpJson.h"

#include <cmath>

namespace Runner {

DumpJson FloatValue(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}

}  // namespace Runner
