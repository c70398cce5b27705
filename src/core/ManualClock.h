// A wall clock that moves only when told: tests and the scripted runner drive it.
#pragma once

#include <cstdint>

#include "core/IWallClock.h"

namespace Core {

class ManualClock final : public IWallClock {
public:
    // The clock counts microseconds in 64 bits; it keeps to ± this many Unix seconds (some
    // 285 000 years), leaving room for the frames that move it on.
    static constexpr std::int64_t MAX_UNIX_SECONDS = 9'000'000'000'000;

    explicit ManualClock(std::int64_t unixSeconds = 0);

    // Whether the clock can show `unixSeconds` (fractions allowed).
    static bool InRange(double unixSeconds);

    std::int64_t NowMicroseconds() const override { return _micros; }

    // Both stop at the ends of the range rather than wrap round.
    void SetUnixSeconds(std::int64_t unixSeconds);
    // Moves the clock by `seconds` (may be fractional; negative turns it back).
    void Advance(double seconds);
    double UnixSeconds() const;

private:
    std::int64_t _micros;
};

}  // namespace Core
