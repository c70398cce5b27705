// The easing curves at known points, their ends, and what they make of bad input.
#include <gtest/gtest.h>

#include <limits>

#include "engine/Easing.h"

namespace {

using Engine::Ease;
using Engine::Easing;

// Compares points on the easing curves with values worked out beforehand, then checks the ends of
// the curves and input outside 0 to 1. Both tests go through Easing::Evaluate with a curve and a
// time, and share no state.
TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::Linear, 0.5f, 0.5f},
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::OutQuad, 0.25f, 0.4375f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f},  {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InOutSine, 0.75f, 0.8535534f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f},
    };
    // For example, OutQuad at 0.25 is 1 - 0.75² = 0.4375, and InOutCubic at 0.75 is 1 - 4 × 0.25³
    // = 0.9375.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-6f);
    }
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsBadInput) {
    // Written out by hand, so a new curve is covered only once it is added here.
    const Ease all[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad,   Ease::InOutQuad,
                        Ease::InSine,   Ease::OutSine,   Ease::InOutSine, Ease::InCubic,
                        Ease::OutCubic, Ease::InOutCubic};
    for (Ease ease : all) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Exact comparison, unlike the points above: the ends may carry no rounding error.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Easing::Evaluate(ease, -2.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(ease, 7.0f), 1.0f);
        // NaN counts as past the end, so it yields the finished value instead of spreading into
        // whatever is animated.
        EXPECT_EQ(Easing::Evaluate(ease, std::numeric_limits<float>::quiet_NaN()), 1.0f);
    }
    EXPECT_EQ(Easing::DEFAULT, Ease::OutQuad);
}

}  // namespace
