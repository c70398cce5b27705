// Where a summary the player has not yet dismissed waits between runs (beside the save, never
// in it: the save's layout is fixed).
#pragma once

#include <optional>

#include "services/AwaySummary.h"

namespace Services {

class IAwaySummaryStore {
public:
    virtual ~IAwaySummaryStore() = default;
    virtual std::optional<AwaySummary> Load() const = 0;
    virtual void Store(const AwaySummary& summary) = 0;
    virtual void Clear() = 0;
};

}  // namespace Services
