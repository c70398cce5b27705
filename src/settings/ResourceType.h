// The group a resource belongs to: currencies (None), and the three tabs of the resources panel.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Settings {

enum class ResourceType : int32_t {
    None = 0,
    Ore = 1,
    Alloy = 2,
    Item = 3,
};

// The value's name as written in the configuration files (and sent to analytics).
std::string_view ToName(ResourceType value);
// The value named `name` (exact, case-sensitive), or nothing.
std::optional<ResourceType> ResourceTypeFromName(std::string_view name);
// Every name, in value order.
const std::vector<std::string_view>& ResourceTypeNames();

}  // namespace Settings
