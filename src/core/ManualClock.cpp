// ManualClock: a settable wall clock.
#include "core/ManualClock.h"

#include <algorithm>
#include <cmath>

namespace Core {

namespace {

// Keeps time as whole microseconds, and both ways of changing it clamp to ±9e18, which a signed
// 64-bit count (up to about 9.22e18) can hold.
constexpr std::int64_t MICROS_PER_SECOND = 1'000'000;
constexpr std::int64_t MAX_MICROS = ManualClock::MAX_UNIX_SECONDS * MICROS_PER_SECOND;
constexpr auto MAX_MICROS_REAL = static_cast<double>(MAX_MICROS);

}  // namespace

ManualClock::ManualClock(std::int64_t unixSeconds) : _micros(0) {
    SetUnixSeconds(unixSeconds);
}

bool ManualClock::InRange(double unixSeconds) {
    return std::fabs(unixSeconds) <= static_cast<double>(MAX_UNIX_SECONDS);
}

void ManualClock::SetUnixSeconds(std::int64_t unixSeconds) {
    // Clamped before the multiplication, which could otherwise overflow.
    _micros = std::clamp(unixSeconds, -MAX_UNIX_SECONDS, MAX_UNIX_SECONDS) * MICROS_PER_SECOND;
}

void ManualClock::Advance(double seconds) {
    const double delta = seconds * static_cast<double>(MICROS_PER_SECOND);
    const double target = static_cast<double>(_micros) + delta;
    // NaN leaves the clock alone; an infinite step passes on to the clamp below.
    if (std::isnan(target)) {
        return;
    }
    if (std::fabs(target) >= MAX_MICROS_REAL) {
        _micros = target > 0.0 ? MAX_MICROS : -MAX_MICROS;
    } else if (std::fabs(delta) < MAX_MICROS_REAL) {
        _micros += static_cast<std::int64_t>(std::llround(delta));  // whole microseconds, exact
    } else {
        // From -9e12 s, a step of 1e13 s makes delta 1e19, too big for 64 bits, while target is
        // 1e18 and fits.
        _micros = static_cast<std::int64_t>(std::llround(target));  // a jump across the range
    }
}

double ManualClock::UnixSeconds() const {
    return static_cast<double>(_micros) / static_cast<double>(MICROS_PER_SECOND);
}

}  // namespace Core
