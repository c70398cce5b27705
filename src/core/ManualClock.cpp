// ManualClock: a settable wall clock.
#include "core/ManualClock.h"

#include <cmath>

namespace Core {

namespace {
constexpr std::int64_t MICROS_PER_SECOND = 1'000'000;
}

ManualClock::ManualClock(std::int64_t unixSeconds) : _micros(unixSeconds * MICROS_PER_SECOND) {}

void ManualClock::SetUnixSeconds(std::int64_t unixSeconds) {
    _micros = unixSeconds * MICROS_PER_SECOND;
}

void ManualClock::Advance(double seconds) {
    _micros +=
        static_cast<std::int64_t>(std::llround(seconds * static_cast<double>(MICROS_PER_SECOND)));
}

}  // namespace Core
