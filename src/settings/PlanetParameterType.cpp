// Names of the PlanetParameterType values.
#include "settings/PlanetParameterType.h"

namespace Settings {

// Converts between enum values and names through one static list, where a value's number is its
// index: ShipSpeed = 1 and names[1] is "ShipSpeed". Both conversions break if the enum and the
// list fall out of step.
const std::vector<std::string_view>& PlanetParameterTypeNames() {
    static const std::vector<std::string_view> names = {"MiningRate", "ShipSpeed", "ShipCapacity"};
    return names;
}

std::string_view ToName(PlanetParameterType value) {
    const auto& names = PlanetParameterTypeNames();
    // A negative value becomes a huge unsigned index, so the single size check below also gives it
    // an empty name.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

std::optional<PlanetParameterType> PlanetParameterTypeFromName(std::string_view name) {
    const auto& names = PlanetParameterTypeNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<PlanetParameterType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Settings
