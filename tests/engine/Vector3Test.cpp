// MoveTowards: a step never carries a point past its target, so a chaser always arrives.
#include "engine/Vector3.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;

TEST(Vector3, MoveTowardsStepsAlongTheLineAndStopsOnTheTarget) {
    struct Case {
        const char* name;
        Vector3 from, to;
        float step;
        Vector3 expected;
    };
    // In the second case the way left is 5, from (3, 4, 0), so a step of 9 ends on the target
    // instead of 4 past it. Where the points coincide there is no direction, and dividing by the
    // distance would give NaN.
    const Case cases[] = {
        {"a step short of the target", {0, 0, 0}, {0, 0, 10}, 4.0f, {0, 0, 4}},
        {"a step longer than the way left", {1, 2, 3}, {4, 6, 3}, 9.0f, {4, 6, 3}},
        {"exactly the way left", {0, 0, 0}, {3, 0, 4}, 5.0f, {3, 0, 4}},
        {"already there", {2, 2, 2}, {2, 2, 2}, 1.0f, {2, 2, 2}},
        {"no step", {0, 0, 0}, {0, 0, 10}, 0.0f, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The third argument is a distance, not a fraction of the way: 4 of 10 units gives z = 4.
        const Vector3 moved = Vector3::MoveTowards(c.from, c.to, c.step);
        EXPECT_FLOAT_EQ(moved.x, c.expected.x);
        EXPECT_FLOAT_EQ(moved.y, c.expected.y);
        EXPECT_FLOAT_EQ(moved.z, c.expected.z);
    }
}

}  // namespace
