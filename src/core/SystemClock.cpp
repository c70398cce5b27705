// SystemClock: reads std::chrono's system clock, the one place that does.
#include "core/SystemClock.h"

#include <chrono>

namespace Core {

std::int64_t SystemClock::NowMicroseconds() const {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace Core
