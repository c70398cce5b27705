// The two kinds of crafting bench; the value is the bench type id every bench carries.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Settings {

enum class BenchType : int32_t {
    Workshop = 0,
    Recycle = 1,
};

// The value's name as written in the configuration files (and sent to analytics).
std::string_view ToName(BenchType value);
// The value named `name` (exact, case-sensitive), or nothing.
std::optional<BenchType> BenchTypeFromName(std::string_view name);
// Every name, in value order.
const std::vector<std::string_view>& BenchTypeNames();

}  // namespace Settings
