// The saturating floor the wallet's counts use: toward minus infinity, ends of the int range
// for what it cannot hold, 0 for NaN.
#include "data/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Feeds a table of doubles to FloorToIntSaturated and compares each result exactly. Fractions
// below zero tell a floor from a cast: -0.5 must give -1, where truncation gives 0. Converting an
// out-of-range double or NaN to int is undefined in C++, so those inputs need defined results of
// their own.
TEST(FloorToIntSaturated, RoundsTowardMinusInfinityAndSaturatesAtTheEnds) {
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    struct Case {
        double value;
        std::int32_t floored;
    };
    // 2147483647.5 floors to MAX itself, while 2147483648.0 is one past it and saturates. Likewise
    // -2147483647.5 floors exactly to MIN, and -2147483648.5 would floor to one below.
    const Case cases[] = {{2.99, 2},
                          {-0.5, -1},
                          {-0.0, 0},
                          {-3.0, -3},
                          {4.999999, 4},
                          {2147483647.5, MAX},
                          {2147483648.0, MAX},
                          {-2147483648.0, MIN},
                          {-2147483647.5, MIN},
                          {-2147483648.5, MIN},
                          {1e30, MAX},
                          {-1e30, MIN},
                          {std::numeric_limits<double>::infinity(), MAX},
                          {-std::numeric_limits<double>::infinity(), MIN},
                          {std::nan(""), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(Data::FloorToIntSaturated(c.value), c.floored);
    }
}

}  // namespace
