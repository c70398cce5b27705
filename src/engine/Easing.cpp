// Easing: the standard polynomial and sine curves.
#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {
constexpr float HALF_PI = std::numbers::pi_v<float> / 2.0f;
constexpr float PI = std::numbers::pi_v<float>;
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negation because every comparison with NaN is false, which sends NaN into this
    // branch along with 1 and above.
    if (!(t < 1.0f)) {
        return 1.0f;  // the end, also for NaN
    }
    if (t <= 0.0f) {
        return 0.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::InOutQuad:
            // Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InSine:
            return 1.0f - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(PI * t));
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = 1.0f - t;
            // The cubic mirrored from the end: t = 0.5 leaves u = 0.5 and gives 0.875.
            return 1.0f - u * u * u;
        }
        case Ease::InOutCubic: {
            if (t < 0.5f) {
                return 4.0f * t * t * t;
            }
            const float u = 1.0f - t;
            return 1.0f - 4.0f * u * u * u;
        }
    }
    // Reached only for a value outside the enumerators, which then behaves as Linear.
    return t;
}

}  // namespace Engine
