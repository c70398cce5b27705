// Upgrade prices: the balance table for two planets' multipliers, the fixed first upgrade
// and the saturation of prices the int cannot hold.
#include "data/PriceUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Data::PriceUtils;

TEST(UpgradePrice, GrowsWithTheLevelAndThePlanetsMultiplier) {
    struct Case {
        int level;
        float multiplier;
        int price;
    };
    const Case cases[] = {{2, 1.0f, 5},
                          {3, 1.0f, 8},
                          {4, 1.0f, 10},
                          {5, 1.0f, 14},
                          {2, 1.2f, 5},
                          {3, 1.2f, 12},
                          {4, 1.2f, 18},
                          {5, 1.2f, 29},
                          // the first upgrade costs 5 whatever the multiplier
                          {2, 7.5f, 5},
                          {1, 1.2f, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " x" << c.multiplier);
        EXPECT_EQ(PriceUtils::GetUpgradePrice(c.level, c.multiplier), c.price);
    }
}

TEST(UpgradePrice, APriceBeyondTheIntRangeIsTheLargestInt) {
    constexpr int MAX = std::numeric_limits<int>::max();
    struct Case {
        int level;
        float multiplier;
        int price;
    };
    const Case cases[] = {
        {45, 1.2f, 1'572'001'920},  // the last level of this planet below the limit
        {46, 1.2f, MAX},            // 2.45e9: beyond the range
        {1000, 1.2f, MAX},          // the power is infinite
        {2000, 3.0f, MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        EXPECT_EQ(PriceUtils::GetUpgradePrice(c.level, c.multiplier), c.price);
    }
}

}  // namespace
