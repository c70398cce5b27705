// AnimationClip: events in time order and the sampler.
#include "engine/AnimationClip.h"

#include <algorithm>
#include <utility>

namespace Engine {

// Keeps a clip's events sorted as they are added, so a player can stop at the first one too late,
// and hands posing to the sampler if one is set.
AnimationClip::AnimationClip(std::string name, float length, bool loops)
    : _name(std::move(name)), _length(length > 0.0f ? length : 0.0f), _loops(loops) {}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    // NaN fails the comparison and becomes 0; in a 2-second clip, 5 becomes 2.
    const float at = std::clamp(time > 0.0f ? time : 0.0f, 0.0f, _length);
    // upper_bound lands past equal times, so ties keep their order of adding.
    auto position = std::upper_bound(
        _events.begin(), _events.end(), at,
        [](float value, const AnimationEvent& event) { return value < event.time; });
    _events.insert(position, AnimationEvent{at, std::move(name)});
    return *this;
}

AnimationClip& AnimationClip::SetSampler(Sampler sampler) {
    _sampler = std::move(sampler);
    return *this;
}

void AnimationClip::Sample(GameObject& object, float time) const {
    if (_sampler) {
        _sampler(object, time);
    }
}

}  // namespace Engine
