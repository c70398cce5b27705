// What the catch-ups since the player last looked brought: how long they were away, how much of
// it was counted, and what the wallet was credited during the passes, the benches' products
// among it. Summaries of passes that follow one another add up into one.
#pragma once

#include <cstdint>
#include <string>

#include "core/OrderedMap.h"

namespace Services {

struct AwaySummary {
    std::int64_t From = 0;  // the Unix second the first pass caught up from
    std::int64_t To = 0;    // the second the last pass caught up to
    std::int64_t SecondsAway = 0;
    std::int64_t SecondsCounted = 0;
    std::int32_t CapSeconds = 0;  // the most one catch-up counts
    bool Capped = false;          // a pass counted less than the time away
    // What the wallet was credited, per resource in the order first credited.
    Core::OrderedMap<std::string, double> Credited;
    Core::OrderedMap<std::string, double> Made;  // of it, what the benches made
    // What the benches paid for it from the wallet (what the holdings lost against the credits).
    Core::OrderedMap<std::string, double> Used;

    // Takes in the pass that followed. A pass that starts before this summary ends caught up
    // on time already summed (the save that held those credits was lost): it replaces it.
    void Add(const AwaySummary& later);
};

}  // namespace Services
