// PriceUtils: the upgrade price, single precision, saturating at the int's upper end.
#include "data/PriceUtils.h"

#include <cmath>
#include <limits>

namespace Data {

std::int32_t PriceUtils::GetUpgradePrice(std::int32_t level, float priceMultiplier) {
    if (level == 2) {
        return FIRST_UPGRADE_PRICE;
    }
    const float growth = priceMultiplier * PRICE_GROWTH;
    // A single-precision power: the double result narrowed at once, as the float power of
    // the engine's maths library does.
    const auto power =
        static_cast<float>(std::pow(static_cast<double>(growth), static_cast<double>(level - 1)));
    const float price = std::floor(static_cast<float>(FIRST_UPGRADE_PRICE) * power);
    // Every float at or beyond 2^31, infinity and NaN are out of the int's range.
    if (!(price < 2147483648.0f) || price < -2147483648.0f) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(price);
}

}  // namespace Data
