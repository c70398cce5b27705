// Names of the BoostType values.
#include "settings/BoostType.h"

namespace Settings {

// Converts boost types to names and back through one shared table, where position equals enum
// value, so reordering the names would change what each one means.
const std::vector<std::string_view>& BoostTypeNames() {
    static const std::vector<std::string_view> names = {"MiningSpeedBoost", "PlanetBoost",
                                                        "CraftBoost", "SoftBoost"};
    return names;
}

std::string_view ToName(BoostType value) {
    const auto& names = BoostTypeNames();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

std::optional<BoostType> BoostTypeFromName(std::string_view name) {
    const auto& names = BoostTypeNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The position becomes the value: "CraftBoost" matches at i = 2, which is
        // BoostType::CraftBoost. The table's length keeps the cast within the declared values.
        if (names[i] == name) {
            return static_cast<BoostType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Settings
