// A handle on one event subscription: dropping it (or calling Reset) unsubscribes, so a
// listener can never outlive what it listens to without letting go first.
#pragma once

#include <functional>

namespace Core {

class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> release);
    ~Subscription();

    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void Reset();  // unsubscribes now; safe to call twice
    bool Active() const { return static_cast<bool>(_release); }

private:
    std::function<void()> _release;
};

}  // namespace Core
