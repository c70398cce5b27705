// Lookup of a boost's shop entry.
#include "settings/BoostsSettings.h"

namespace Settings {

const SingleBoost* BoostsSettings::GetBoost(Settings::BoostType type) const {
    for (const SingleBoost& boost : Boosts) {
        if (boost.BoostType == type) {
            return &boost;
        }
    }
    return nullptr;
}

}  // namespace Settings
