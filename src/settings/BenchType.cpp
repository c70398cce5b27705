// Names of the BenchType values.
#include "settings/BenchType.h"

namespace Settings {

// Converts bench types to names and back through one table, in which a name's position is its enum
// value; a new type needs its name at the matching position.
const std::vector<std::string_view>& BenchTypeNames() {
    static const std::vector<std::string_view> names = {"Workshop", "Recycle"};
    return names;
}

std::string_view ToName(BenchType value) {
    const auto& names = BenchTypeNames();
    // A negative value becomes a huge index in this cast, so the single upper bound check rejects
    // it too.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

std::optional<BenchType> BenchTypeFromName(std::string_view name) {
    const auto& names = BenchTypeNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<BenchType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Settings
