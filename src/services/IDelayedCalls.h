// Calls made after a delay in game time (paused with the game, scaled with it): the engine's
// timeline in the game, ManualDelayedCalls in tests.
#pragma once

#include <functional>

#include "core/Subscription.h"

namespace Services {

class IDelayedCalls {
public:
    virtual ~IDelayedCalls() = default;
    // Calls `action` once, `seconds` of game time from now. Dropping the token first cancels
    // the call, so an owner that goes away takes its pending calls with it.
    [[nodiscard]] virtual Core::Subscription CallAfter(float seconds,
                                                       std::function<void()> action) = 0;
};

}  // namespace Services
