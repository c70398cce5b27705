// AnimationCurve: keys and their eased spans.
#include "engine/AnimationCurve.h"

#include <stdexcept>

namespace Engine {

// Checks the key order once at construction, which lets Evaluate find its span with a plain
// forward scan and hold the end values outside the keys.
AnimationCurve::AnimationCurve(std::initializer_list<Key> keys) : _keys(keys) {
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        if (_keys[i].time < _keys[i - 1].time) {
            throw std::invalid_argument("curve keys must come in rising time");
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0.0f;
    }
    if (!(time > _keys.front().time)) {  // NaN holds the first value
        return _keys.front().value;
    }
    for (std::size_t i = 1; i < _keys.size(); ++i) {
        const Key& to = _keys[i];
        // The first later key ends the span, so the span is never zero long, even among keys with
        // equal times. Linear keys (0, 0) and (2, 10) at 0.5 give share 0.25 and value 2.5.
        if (time < to.time) {
            const Key& from = _keys[i - 1];
            const float share =
                Easing::Evaluate(to.ease, (time - from.time) / (to.time - from.time));
            return from.value + (to.value - from.value) * share;
        }
    }
    return _keys.back().value;
}

}  // namespace Engine
