// A multicast callback: handlers run in subscription order, synchronously, inside Raise.
//
// A raise calls the handlers that were subscribed when it began and are still subscribed
// when their turn comes: one added during the raise waits for the next raise, one removed
// during the raise (its Subscription dropped, perhaps with its owner) is skipped and never
// called. Raises may nest (a handler may raise the same event again).
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/Subscription.h"

namespace Core {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The handler list is made at the first subscription: most events of the records a save
    // read creates (every pocket has one) are never listened to.
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds `handler` after every current one. Keep the token: dropping it unsubscribes.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        if (!_state) {
            _state = std::make_shared<State>();
        }
        const std::uint64_t id = ++_state->lastId;
        _state->slots.push_back({id, std::make_unique<Handler>(std::move(handler)), false});
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, id] {
            if (auto state = weak.lock()) {
                state->Remove(id);
            }
        });
    }

    // Calls every handler subscribed now and still subscribed when its turn comes.
    void Raise(Args... args) const {
        if (!_state) {
            return;
        }
        std::shared_ptr<State> state = _state;  // the event may be destroyed by a handler
        const std::uint64_t lastAtStart = state->lastId;
        ++state->raising;
        for (std::size_t i = 0; i < state->slots.size(); ++i) {
            const Slot& slot = state->slots[i];
            if (slot.id > lastAtStart || slot.removed) {
                continue;
            }
            // The handler lives on the heap and is freed only once no raise runs, so it
            // stays valid while it runs even if the slots grow or it unsubscribes itself.
            Handler& handler = *slot.handler;
            handler(args...);
        }
        if (--state->raising == 0) {
            state->Compact();
        }
    }

    std::size_t HandlerCount() const { return _state ? _state->Count() : 0; }

private:
    struct Slot {
        std::uint64_t id;
        std::unique_ptr<Handler> handler;
        bool removed;  // unsubscribed; a slot left during a raise is freed when the last ends
    };

    struct State {
        std::vector<Slot> slots;  // in subscription order
        std::uint64_t lastId = 0;
        int raising = 0;

        std::size_t removedCount = 0;

        // Slots stay in id order, so the slot is found by halving. Outside a raise the
        // handler is freed at once; the slot itself goes once half the slots are spent, so
        // that n listeners letting go (a world of many planet views torn down) cost n, not n^2.
        void Remove(std::uint64_t id) {
            const auto it = std::lower_bound(
                slots.begin(), slots.end(), id,
                [](const Slot& slot, std::uint64_t wanted) { return slot.id < wanted; });
            if (it == slots.end() || it->id != id || it->removed) {
                return;
            }
            it->removed = true;
            ++removedCount;
            if (raising == 0) {
                it->handler.reset();
                if (2 * removedCount > slots.size()) {
                    Compact();
                }
            }
        }

        void Compact() {
            if (removedCount > 0) {
                std::erase_if(slots, [](const Slot& slot) { return slot.removed; });
                removedCount = 0;
            }
        }

        std::size_t Count() const { return slots.size() - removedCount; }
    };

    std::shared_ptr<State> _state;
};

}  // namespace Core
