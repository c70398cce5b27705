// The wall clock, behind an interface: the only way the game learns the real time, so tests
// and the scripted runner can set it.
#pragma once

#include <cstdint>

namespace Core {

class IWallClock {
public:
    virtual ~IWallClock() = default;
    // Microseconds since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t NowMicroseconds() const = 0;
};

}  // namespace Core
