// Relays an explosion clip's two timeline events to code: "Reward" at the burst (the reward
// is paid then) and "BlowUp" at the end of the explosion. Sits on the animated object.
#pragma once

#include <string_view>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/IAnimationEventReceiver.h"

namespace Views {

class BlowUpEvent final : public Engine::Component, public Engine::IAnimationEventReceiver {
public:
    static constexpr const char* REWARD_EVENT = "Reward";
    static constexpr const char* BLOW_UP_EVENT = "BlowUp";

    // true: the reward moment; false: the end of the explosion.
    Core::Event<bool> OnBlowUp;

    void Reward();
    void BlowUp();
    void OnAnimationEvent(std::string_view name) override;
};

}  // namespace Views
