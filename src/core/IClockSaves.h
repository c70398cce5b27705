// What the simulation clock needs of the save service when the app pauses or loses focus:
// stamp the record's last-updated time, then write the file.
#pragma once

#include <cstdint>

namespace Core {

class IClockSaves {
public:
    virtual ~IClockSaves() = default;
    virtual void SetLastUpdatedTime(std::int64_t unixSeconds) = 0;
    virtual void SaveCurrentData() = 0;
};

}  // namespace Core
