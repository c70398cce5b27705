// The seeded generator: repeatable, and the two range rules (upper bound excluded or included).
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "engine/Random.h"

namespace {

TEST(Random, TheSameSeedGivesTheSameNumbersAndAnotherSeedOthers) {
    Engine::Random a(42), b(42), c(43);
    int same = 0;
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        // Drawn once a round and compared with both others, so the three generators stay in step.
        const std::uint32_t va = a.NextUInt32();
        same += va == b.NextUInt32() ? 1 : 0;
        differ += va != c.NextUInt32() ? 1 : 0;
    }
    EXPECT_EQ(same, 100);
    // Two different sequences may still agree now and then by chance, so a few equal numbers are
    // allowed.
    EXPECT_GT(differ, 95);
    a.Reseed(7);
    b.Reseed(7);
    EXPECT_EQ(a.Index(1000), b.Index(1000));
}

TEST(Random, IndexExcludesTheCountAndReachesEveryValueEvenly) {
    Engine::Random random(1);
    std::array<int, 3> counts{};
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        const int value = random.Index(3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        // The two assertions above stop the test before a value outside 0 to 2 could index past
        // the array.
        ++counts[static_cast<std::size_t>(value)];
    }
    for (int count : counts) {
        // Each value is expected 10000 times, give or take 1000. Chance alone strays by about 80,
        // so an even generator stays well within that.
        EXPECT_NEAR(count, draws / 3, draws / 30);
    }
    // A count of zero or less leaves nothing to choose from and gives 0 rather than an error.
    EXPECT_EQ(random.Index(0), 0);
    EXPECT_EQ(random.Index(-4), 0);
    EXPECT_EQ(random.Index(1), 0);
}

TEST(Random, IntegerRangesIncludeBothBounds) {
    Engine::Random random(2);
    bool sawMin = false;
    bool sawMax = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.RangeInclusive(5, 8);
        ASSERT_GE(value, 5);
        ASSERT_LE(value, 8);
        sawMin = sawMin || value == 5;
        sawMax = sawMax || value == 8;
    }
    EXPECT_TRUE(sawMin && sawMax);
    EXPECT_EQ(random.RangeInclusive(3, 3), 3);
    // Bounds in the wrong order are accepted and mean the same range.
    const int swapped = random.RangeInclusive(8, 5);
    EXPECT_TRUE(swapped >= 5 && swapped <= 8);
    // The range holds 4294967296 values, one more than a 32-bit unsigned number can express.
    const int wide = random.RangeInclusive(INT_MIN, INT_MAX);  // no overflow on the span
    EXPECT_TRUE(wide >= INT_MIN && wide <= INT_MAX);
}

TEST(Random, FloatRangesStayWithinBothBounds) {
    Engine::Random random(3);
    // Each starts beyond the opposite end of the range, so the first draw replaces both.
    float low = 10.0f;
    float high = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.RangeInclusive(1.0f, 3.0f);
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 3.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    // A strip 0.01 wide at either end is 1/200 of the range, so about 100 of the 20000 draws
    // should land in it.
    EXPECT_LT(low, 1.01f);
    EXPECT_GT(high, 2.99f);
    EXPECT_EQ(random.RangeInclusive(0.5f, 0.5f), 0.5f);
}

}  // namespace
