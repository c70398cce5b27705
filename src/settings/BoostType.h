// The four boosts bought with hard currency; the first three are timed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Settings {

enum class BoostType : int32_t {
    MiningSpeedBoost = 0,
    PlanetBoost = 1,
    CraftBoost = 2,
    SoftBoost = 3,
};

// The value's name as written in the configuration files (and sent to analytics).
std::string_view ToName(BoostType value);
// The value named `name` (exact, case-sensitive), or nothing.
std::optional<BoostType> BoostTypeFromName(std::string_view name);
// Every name, in value order.
const std::vector<std::string_view>& BoostTypeNames();

}  // namespace Settings
