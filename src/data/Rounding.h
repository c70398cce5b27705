// The float-to-whole conversions the economy writes out: rounding toward minus infinity into a
// 32-bit int without undefined behaviour for values the int cannot hold, and to nearest with
// midpoints to even.
#pragma once

#include <cstdint>

namespace Data {

// floor(value) as an int; values beyond the int range give its nearest end, NaN gives 0
// (what the current .NET runtime gives for the same conversion).
std::int32_t FloorToIntSaturated(double value);

// `value` rounded to the nearest whole number, a midpoint to the even neighbour (2.5 gives 2,
// 3.5 gives 4, -0.4 gives -0), as the runtime's Math.Round does.
double RoundHalfToEven(double value);

}  // namespace Data
