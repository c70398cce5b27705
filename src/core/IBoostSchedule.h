// What the simulation clock needs of the boosts: their saved end times, the purchase flag,
// and the recomputation of the active set for a given second. The boost service provides it.
#pragma once

#include <cstdint>
#include <span>

namespace Core {

class IBoostSchedule {
public:
    virtual ~IBoostSchedule() = default;
    virtual std::span<const std::int64_t> BoostEndTimes() const = 0;  // Unix seconds
    virtual bool Triggered() const = 0;  // a boost was bought since the last recomputation
    virtual void SetTriggered(bool triggered) = 0;
    virtual void CalculateActiveBoosts(std::int64_t currentTime) = 0;
};

}  // namespace Core
