// Delayed calls in game time for the rule services, on the engine's tween timeline: paused
// with the game, scaled with it. Dropping the returned token cancels the call.
#pragma once

#include "engine/TweenManager.h"
#include "services/IDelayedCalls.h"

namespace Scene {

class EngineDelayedCalls final : public Services::IDelayedCalls {
public:
    explicit EngineDelayedCalls(Engine::TweenManager& tweens) : _tweens(tweens) {}

    [[nodiscard]] Core::Subscription CallAfter(float seconds,
                                               std::function<void()> action) override;

private:
    Engine::TweenManager& _tweens;
};

}  // namespace Scene
