// Unix time in whole seconds, read from the wall clock the game was given.
#pragma once

#include <cstdint>

#include "core/IWallClock.h"

namespace Core {

class TimeUtility {
public:
    explicit TimeUtility(const IWallClock& clock);

    // The current UTC time minus 1970-01-01 00:00:00 in total seconds, truncated toward zero.
    std::int64_t UnixTimeNow() const;

private:
    const IWallClock& _clock;
};

}  // namespace Core
