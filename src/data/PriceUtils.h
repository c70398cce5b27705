// The "Soft" price of a planet upgrade: the same formula for mining rate, ship speed and
// cargo, scaled by the planet's price multiplier.
#pragma once

#include <cstdint>

namespace Data {

class PriceUtils {
public:
    PriceUtils() = delete;

    static constexpr std::int32_t FIRST_UPGRADE_PRICE = 5;  // the price of level 2, always
    static constexpr float PRICE_GROWTH = 1.3f;             // per level, times the multiplier

    // The price of raising a parameter to `level`: 5 for level 2, otherwise
    // floor(5 x (priceMultiplier x 1.3)^(level - 1)) in single precision; a result the int
    // cannot hold (overflow, NaN) is 2147483647, so it is never affordable by accident.
    static std::int32_t GetUpgradePrice(std::int32_t level, float priceMultiplier);
};

}  // namespace Data
