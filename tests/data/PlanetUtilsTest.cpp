// The rate formulas at the figures the game is balanced with, and the precision each one is
// evaluated in.
#include "data/PlanetUtils.h"

#include <gtest/gtest.h>

namespace {

using Data::PlanetUtils;

TEST(PlanetRates, AtMultiplierOneMatchTheBalanceTable) {
    struct Case {
        int level;
        float mined;
        float speed;
        float capacity;
    };
    const Case cases[] = {
        {1, 0.25f, 1.0f, 5.0f}, {2, 0.37f, 1.21f, 7.0f}, {5, 0.91f, 2.02f, 14.8f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        EXPECT_FLOAT_EQ(PlanetUtils::GetMiningCount(1.0f, c.level, 1.0f), c.mined);
        EXPECT_FLOAT_EQ(PlanetUtils::GetShipSpeed(c.level, 1.0f), c.speed);
        // The capacity's mixed single/double evaluation lands on these floats exactly; an
        // evaluation in single precision alone gives 14.799999 at level 5.
        EXPECT_EQ(PlanetUtils::GetShipCapacity(c.level, 1.0f), c.capacity);
    }
}

TEST(PlanetRates, CapacityIsEvaluatedPartlyInDoubleAndNarrowedOnce) {
    struct Case {
        int level;
        float multiplier;
        float capacity;  // single precision alone would be one step off each of these
    };
    const Case cases[] = {{4, 1.25f, 14.875f}, {4, 10.0f, 119.0f}, {5, 12.5f, 185.0f},
                          {8, 1.0f, 25.3f},    {8, 10.0f, 253.0f}, {15, 12.5f, 753.75f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " x" << c.multiplier);
        EXPECT_EQ(PlanetUtils::GetShipCapacity(c.level, c.multiplier), c.capacity);
    }
}

TEST(PlanetRates, MiningScalesWithTimeAndMultiplierAndTheTripWithDistance) {
    EXPECT_FLOAT_EQ(PlanetUtils::GetMiningCount(3600.0f, 1, 1.25f * 1.2f * 10.0f), 13500.0f);
    // Distance 10 at level 1: one round trip every 20 seconds.
    EXPECT_FLOAT_EQ(PlanetUtils::GetShipDistance(20.0f, 1, 10.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(PlanetUtils::GetShipDistance(1.0f, 2, 10.0f, 1.25f), 1.21f * 1.25f / 20.0f);
}

}  // namespace
