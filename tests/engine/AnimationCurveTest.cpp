// Curves: a value holds before the first key and after the last, and moves between two keys
// along the later key's easing; keys out of order are refused.
#include "engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(AnimationCurve, HoldsOutsideItsKeysAndEasesBetweenThem) {
    const Engine::AnimationCurve curve(
        {{0.2f, 1.0f}, {0.6f, 3.0f, Engine::Ease::Linear}, {1.0f, 2.0f, Engine::Ease::InQuad}});
    struct Case {
        float time, value;
    };
    const Case cases[] = {
        {-1.0f, 1.0f}, {0.2f, 1.0f},  {0.4f, 2.0f},
        {0.6f, 3.0f},  {0.8f, 2.75f},  // a quarter of the fall: in-quad at half time
        {1.0f, 2.0f},  {5.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.time);
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f);
    }
    EXPECT_EQ(Engine::AnimationCurve().Evaluate(0.5f), 0.0f) << "no keys";
}

TEST(AnimationCurve, RefusesKeysOutOfOrder) {
    EXPECT_THROW(Engine::AnimationCurve({{0.5f, 1.0f}, {0.4f, 2.0f}}), std::invalid_argument);
}

}  // namespace
