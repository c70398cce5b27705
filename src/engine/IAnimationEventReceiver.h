// What a component implements to hear the timeline events of the Animator on its object.
#pragma once

#include <string_view>

namespace Engine {

class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // `name` is the event's name as the clip gives it ("Reward", "BlowUp").
    virtual void OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace Engine
