// A multicast callback: handlers run in subscription order, synchronously, inside Raise.
//
// A raise calls the handlers that were subscribed when it began and are still subscribed
// when their turn comes: one added during the raise waits for the next raise, one removed
// during the raise (its Subscription dropped, perhaps with its owner) is skipped and never
// called. Raises may nest (a handler may raise the same event again).
#pragma once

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

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds `handler` after every current one. Keep the token: dropping it unsubscribes.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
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

    std::size_t HandlerCount() const { return _state->Count(); }

private:
    struct Slot {
        std::uint64_t id;
        std::unique_ptr<Handler> handler;
        bool removed;  // unsubscribed during a raise; freed when the last raise ends
    };

    struct State {
        std::vector<Slot> slots;  // in subscription order
        std::uint64_t lastId = 0;
        int raising = 0;

        void Remove(std::uint64_t id) {
            for (Slot& slot : slots) {
                if (slot.id == id) {
                    slot.removed = true;
                }
            }
            if (raising == 0) {
                Compact();
            }
        }

        void Compact() {
            std::erase_if(slots, [](const Slot& slot) { return slot.removed; });
        }

        std::size_t Count() const {
            std::size_t count = 0;
            for (const Slot& slot : slots) {
                count += slot.removed ? 0 : 1;
            }
            return count;
        }
    };

    std::shared_ptr<State> _state;
};

}  // namespace Core
