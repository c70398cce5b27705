// Delayed calls on a timeline that moves only when told: tests (and a scripted run) advance it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "services/IDelayedCalls.h"

namespace Services {

class ManualDelayedCalls final : public IDelayedCalls {
public:
    ManualDelayedCalls();

    Core::Subscription CallAfter(float seconds, std::function<void()> action) override;

    // Moves the timeline by `seconds` and makes every call that falls due, earliest first
    // (calls due together in the order they were asked for). A call asked for during the
    // advance runs within it when it falls due before the advance ends.
    void Advance(double seconds);

    double Now() const { return _state->now; }
    std::size_t PendingCount() const { return _state->calls.size(); }

private:
    struct Call {
        uint64_t id;
        double due;
        std::function<void()> action;
    };
    struct State {
        double now = 0.0;
        uint64_t lastId = 0;
        std::vector<Call> calls;
    };

    std::shared_ptr<State> _state;  // shared with the tokens, which may outlive the timeline
};

}  // namespace Services
