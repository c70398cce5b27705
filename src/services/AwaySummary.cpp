// AwaySummary: passes that follow one another add up.
#include "services/AwaySummary.h"

namespace Services {

// Joins a following pass onto this summary: the end moves forward, times and amounts add up, the
// latest cap is kept, and Capped stays set once a joined pass was cut short.
void AwaySummary::Add(const AwaySummary& later) {
    // After a summary ending at 500, a pass from 500 is added, while one from 400 replaces it.
    if (later.From < To) {
        *this = later;
        return;
    }
    To = later.To;
    SecondsAway += later.SecondsAway;
    SecondsCounted += later.SecondsCounted;
    CapSeconds = later.CapSeconds;
    Capped = Capped || later.Capped;
    for (const auto& [id, amount] : later.Credited) {
        Credited[id] += amount;
    }
    for (const auto& [id, amount] : later.Made) {
        Made[id] += amount;
    }
    for (const auto& [id, amount] : later.Used) {
        Used[id] += amount;
    }
}

}  // namespace Services
