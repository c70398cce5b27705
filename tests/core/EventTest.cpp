// Event: subscription order, snapshot semantics during a raise, RAII unsubscription.
#include "core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using Core::Event;
using Core::Subscription;

TEST(Event, CallsHandlersInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> event;
    std::vector<std::string> calls;
    // The tokens are kept in variables because a handler stays subscribed only as long as its
    // token lives.
    Subscription a = event.Subscribe(
        [&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    Subscription b = event.Subscribe(
        [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    event.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Event, DroppingTheTokenUnsubscribesAndResetTwiceIsHarmless) {
    Event<> event;
    int calls = 0;
    {
        // Of the three raises only the first finds a handler. The token's destructor also runs
        // after the two resets, so it too must cope with an empty token.
        Subscription s = event.Subscribe([&] { ++calls; });
        event.Raise();
        s.Reset();
        s.Reset();
        event.Raise();
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(Event, AHandlerAddedDuringARaiseWaitsForTheNextRaise) {
    Event<> event;
    std::vector<int> calls;
    // Held outside the handler so the new subscription survives until the second raise. It also
    // tells the handler that it has already subscribed, so only one late handler is ever added.
    std::optional<Subscription> late;
    Subscription first = event.Subscribe([&] {
        calls.push_back(1);
        if (!late) {
            late = event.Subscribe([&] { calls.push_back(2); });
        }
    });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 2}));
}

// The removed handler's owner is destroyed inside the raise; under AddressSanitizer any call
// into it would be a use after free.
TEST(Event, AHandlerWhoseOwnerIsDestroyedDuringARaiseIsSkipped) {
    struct Listener {
        std::vector<int>* calls;
        Subscription subscription;
        int id;
    };
    Event<> event;
    std::vector<int> calls;
    auto victim = std::make_unique<Listener>();
    // Subscribed before the victim, so it runs first and the victim's handler is still waiting its
    // turn when its owner goes.
    Subscription killer = event.Subscribe([&] {
        calls.push_back(0);
        victim.reset();
    });
    victim->calls = &calls;
    victim->id = 1;
    // A raw pointer, because going through the unique_ptr would read null after the reset instead
    // of touching the freed listener.
    Listener* raw = victim.get();
    victim->subscription = event.Subscribe([raw] { raw->calls->push_back(raw->id); });

    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{0}));
    // The victim's subscription is a member of the listener and went with it, leaving only the
    // killer's.
    EXPECT_EQ(event.HandlerCount(), 1u);
}

TEST(Event, NestedRaisesSeeTheSameRulesAndTheEventMayDieInAHandler) {
    auto event = std::make_unique<Event<int>>();
    std::vector<int> calls;
    Subscription s = event->Subscribe([&](int depth) {
        calls.push_back(depth);
        if (depth < 2) {
            // Depth runs 0, 1, 2, so the event is destroyed while two outer raises are still on
            // the stack and have to unwind without it.
            event->Raise(depth + 1);
        } else {
            event.reset();  // the last raise destroys the event it runs in
        }
    });
    event->Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 2}));
    s.Reset();  // the token outlives the event safely
}

TEST(Event, ManyListenersLettingGoInAnyOrderLeaveTheRestInOrderAndFreeTheirHandlersAtOnce) {
    Event<> event;
    std::vector<int> calls;
    // The use count shows how many handlers are alive: one for this variable and one for each
    // stored copy.
    auto held = std::make_shared<int>(0);  // every handler keeps a copy
    std::vector<Subscription> subscriptions;
    for (int i = 0; i < 10; ++i) {
        subscriptions.push_back(event.Subscribe([&calls, i, held] { calls.push_back(i); }));
    }
    for (int i : {3, 0, 9, 4, 5, 6}) {  // past half, so the spent slots are dropped too
        subscriptions[static_cast<std::size_t>(i)].Reset();
    }
    // Six of the ten are gone, so four copies remain. A handler kept until a later raise or
    // cleanup would push the count higher.
    EXPECT_EQ(held.use_count(), 1 + 4);
    EXPECT_EQ(event.HandlerCount(), 4u);
    subscriptions[1].Reset();
    // Subscribed after the removals, so it must come last even if freed slots are reused. Dropping
    // 1 and adding this one keeps the count at four.
    Subscription late = event.Subscribe([&calls] { calls.push_back(10); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{2, 7, 8, 10}));
    EXPECT_EQ(event.HandlerCount(), 4u);
}
