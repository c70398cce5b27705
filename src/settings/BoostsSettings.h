// The asset "BoostsSettings": the shop entries of the boosts.
#pragma once

#include <vector>

#include "settings/BoostType.h"
#include "settings/SingleBoost.h"

namespace Settings {

struct BoostsSettings {
    std::vector<SingleBoost> Boosts;

    // The first record of `type` in the list, or nullptr (the loader requires the three
    // timed types).
    const SingleBoost* GetBoost(Settings::BoostType type) const;
};

}  // namespace Settings
