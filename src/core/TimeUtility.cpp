// TimeUtility: whole Unix seconds from the wall clock.
#include "core/TimeUtility.h"

namespace Core {

TimeUtility::TimeUtility(const IWallClock& clock) : _clock(clock) {}

std::int64_t TimeUtility::UnixTimeNow() const {
    // Integer division truncates toward zero, as the total-seconds conversion does.
    return _clock.NowMicroseconds() / 1'000'000;
}

}  // namespace Core
