// The three upgradable parameters of a planet, in the order of the planet panel's rows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Settings {

enum class PlanetParameterType : int32_t {
    MiningRate = 0,
    ShipSpeed = 1,
    ShipCapacity = 2,
};

// The value's name as written in the configuration files (and sent to analytics).
std::string_view ToName(PlanetParameterType value);
// The value named `name` (exact, case-sensitive), or nothing.
std::optional<PlanetParameterType> PlanetParameterTypeFromName(std::string_view name);
// Every name, in value order.
const std::vector<std::string_view>& PlanetParameterTypeNames();

}  // namespace Settings
