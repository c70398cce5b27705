// The float-to-whole conversions the economy writes out: rounding toward minus infinity into a
// 32-bit int without undefined behaviour for values the int cannot hold.
#pragma once

#include <cstdint>

namespace Data {

// floor(value) as an int; values beyond the int range give its nearest end, NaN gives 0
// (what the current .NET runtime gives for the same conversion).
std::int32_t FloorToIntSaturated(double value);

}  // namespace Data
