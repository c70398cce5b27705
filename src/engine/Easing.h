// The easing curves of tweens: each maps the share of time done, t in [0, 1], to the share
// of the change applied, with Ease(0) = 0 and Ease(1) = 1.
#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default of every tween
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
};

class Easing {
public:
    static constexpr Ease DEFAULT = Ease::OutQuad;

    // The eased share for `t` (clamped to [0, 1]; NaN counts as 1, the end).
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
