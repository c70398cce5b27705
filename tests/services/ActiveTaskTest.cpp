// An active task's counts: the start value rounded halves to even, the shown count the larger
// of the whole count and the floor of the float sum.
#include "services/ActiveTask.h"

#include <gtest/gtest.h>

#include <limits>

namespace Services {
namespace {

TEST(ActiveTask, StartValueRoundsHalvesToEvenAndStaysInRange) {
    const Settings::TaskSettings settings;
    struct Case {
        float start;
        int32_t intCount;
    };
    const Case cases[] = {{0.0f, 0},
                          {0.5f, 0},
                          {1.5f, 2},
                          {2.5f, 2},
                          {2.6f, 3},
                          {3.5f, 4},
                          {-0.5f, 0},
                          {-1.5f, -2},
                          {7.0f, 7},
                          // The largest saved count reaches the float as 2^31: it stays at the
                          // int's end instead of overflowing.
                          {static_cast<float>(std::numeric_limits<int32_t>::max()),
                           std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        const ActiveTask task(settings, c.start);
        EXPECT_EQ(task.IntCount(), c.intCount);
        EXPECT_EQ(task.FloatCount(), c.start);
    }
}

TEST(ActiveTask, CountIsTheLargerOfTheWholeCountAndTheFloorOfTheSum) {
    const Settings::TaskSettings settings;
    struct Case {
        int32_t intCount;
        float floatCount;
        int32_t count;
    };
    const Case cases[] = {{0, 1.2f, 1}, {3, 1.2f, 3},
                          {1, 1.0f, 1}, {0, 0.99f, 0},
                          {2, 2.5f, 2}, {0, 1e10f, std::numeric_limits<int32_t>::max()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.intCount << " / " << c.floatCount);
        ActiveTask task(settings, 0.0f);
        task.SetIntCount(c.intCount);
        task.SetFloatCount(c.floatCount);
        EXPECT_EQ(task.Count(), c.count);
    }
}

}  // namespace
}  // namespace Services
