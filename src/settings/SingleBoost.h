// The shop entry of one boost: what the boosts panel shows and what it charges.
#pragma once

#include <cstdint>
#include <string>

#include "settings/BoostType.h"

namespace Settings {

struct SingleBoost {
    Settings::BoostType BoostType = Settings::BoostType::MiningSpeedBoost;
    std::string Sprite;  // name of the boost art ("boost_mining", ...)
    std::string Name;
    std::string Description;
    int32_t Price = 0;  // in "Hard"
};

}  // namespace Settings
