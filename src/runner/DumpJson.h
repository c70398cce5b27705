// The JSON the runner prints: objects keep insertion order, and numbers with a fraction are
// single-precision floats written in their shortest form that reads back to the same bits.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Runner {

using DumpJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool,
                                      std::int64_t, std::uint64_t, float>;

// A float as dump JSON: a number when finite (-0 keeps its sign), else one of the strings
// "NaN", "Infinity" and "-Infinity".
DumpJson FloatValue(float value);

}  // namespace Runner
