// Subscription: the RAII token returned by Event::Subscribe.
#include "core/Subscription.h"

#include <utility>

namespace Core {

// Holds a release callback and runs it at most once, on Reset, destruction or assignment over it;
// moving empties the source.
Subscription::Subscription(std::function<void()> release) : _release(std::move(release)) {}

Subscription::~Subscription() {
    Reset();
}

Subscription::Subscription(Subscription&& other) noexcept
    : _release(std::exchange(other._release, nullptr)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        _release = std::exchange(other._release, nullptr);
    }
    return *this;
}

void Subscription::Reset() {
    if (_release) {
        // Emptied before the call, so a release that re-enters Reset finds nothing to run.
        auto release = std::exchange(_release, nullptr);
        release();
    }
}

}  // namespace Core
