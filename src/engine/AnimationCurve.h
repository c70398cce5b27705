// A value over time given by keys: between two keys the value moves from one to the other
// along the later key's easing; before the first key and after the last it holds. Used for
// shapes over a normalised time, such as an icon's scale and fade along its flight.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Easing.h"

namespace Engine {

class AnimationCurve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        Ease ease = Ease::Linear;  // how the value reaches this key from the one before
    };

    AnimationCurve() = default;  // no keys: 0 everywhere
    // Keys in rising time; a key earlier than the one before throws std::invalid_argument.
    AnimationCurve(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

}  // namespace Engine
