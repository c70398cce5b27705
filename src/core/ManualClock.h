// A wall clock that moves only when told: tests and the scripted runner drive it.
#pragma once

#include <cstdint>

#include "core/IWallClock.h"

namespace Core {

class ManualClock final : public IWallClock {
public:
    explicit ManualClock(std::int64_t unixSeconds = 0);

    std::int64_t NowMicroseconds() const override { return _micros; }

    void SetUnixSeconds(std::int64_t unixSeconds);
    void SetMicroseconds(std::int64_t micros) { _micros = micros; }
    // Moves the clock by `seconds` (may be fractional; negative turns it back).
    void Advance(double seconds);

private:
    std::int64_t _micros;
};

}  // namespace Core
