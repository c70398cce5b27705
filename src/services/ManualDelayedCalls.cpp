// A manual timeline of delayed calls.
#include "services/ManualDelayedCalls.h"

#include <algorithm>
#include <utility>

namespace Services {

// Pending calls sit unsorted in a shared State: CallAfter adds one and returns a token that
// removes it by id, and Advance takes out the earliest due call and runs it until none is left
// before the end time.
ManualDelayedCalls::ManualDelayedCalls() : _state(std::make_shared<State>()) {}

Core::Subscription ManualDelayedCalls::CallAfter(float seconds, std::function<void()> action) {
    const uint64_t id = ++_state->lastId;
    _state->calls.push_back({id, _state->now + static_cast<double>(seconds), std::move(action)});
    // Weak, so a token that outlives the timeline finds no state and does nothing.
    std::weak_ptr<State> weak = _state;
    return Core::Subscription([weak, id] {
        if (auto state = weak.lock()) {
            std::erase_if(state->calls, [id](const Call& call) { return call.id == id; });
        }
    });
}

void ManualDelayedCalls::Advance(double seconds) {
    // Holds the state even if an action destroys this object.
    std::shared_ptr<State> state = _state;
    const double end = state->now + seconds;
    for (;;) {
        auto next = std::min_element(state->calls.begin(), state->calls.end(),
                                     [](const Call& a, const Call& b) {
                                         return a.due < b.due || (a.due == b.due && a.id < b.id);
                                     });
        if (next == state->calls.end() || next->due > end) {
            break;
        }
        state->now = std::max(state->now, next->due);
        // Taken out before it runs, since the action may add or cancel calls and invalidate
        // `next`.
        std::function<void()> action = std::move(next->action);
        state->calls.erase(next);
        action();
    }
    state->now = end;
}

}  // namespace Services
