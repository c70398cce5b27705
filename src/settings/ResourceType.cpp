// Names of the ResourceType values.
#include "settings/ResourceType.h"

namespace Settings {

// Maps resource types to names and back by position in one static list: "Alloy" is at index 2, the
// value of ResourceType::Alloy. A new type needs its name at the matching index.
const std::vector<std::string_view>& ResourceTypeNames() {
    static const std::vector<std::string_view> names = {"None", "Ore", "Alloy", "Item"};
    return names;
}

std::string_view ToName(ResourceType value) {
    const auto& names = ResourceTypeNames();
    // A negative value turns into a very large index and fails the size check, giving an empty
    // name.
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : std::string_view{};
}

std::optional<ResourceType> ResourceTypeFromName(std::string_view name) {
    const auto& names = ResourceTypeNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<ResourceType>(i);
        }
    }
    return std::nullopt;
}

}  // namespace Settings
