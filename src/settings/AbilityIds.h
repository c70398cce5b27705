// The abilities whose research the game's code acts on, by what each does. Every other id
// matters only through the configuration (a planet's AbilityId, a research task's Count).
#pragma once

#include <cstdint>

namespace Settings::AbilityIds {

inline constexpr int32_t OPENS_COMETS_AND_ASTEROIDS = 3;  // both spawners wait for it
inline constexpr int32_t OPENS_RECYCLING_BENCHES = 5;
inline constexpr int32_t OPENS_WORKSHOP_BENCHES = 6;  // and the benches button
// Each raises its multiplier from 1 to 1.25.
inline constexpr int32_t WORKSHOP_MULTIPLIER = 7;   // a workshop recipe's time
inline constexpr int32_t RECYCLING_MULTIPLIER = 8;  // a recycling recipe's time
inline constexpr int32_t MINING_RATE_MULTIPLIER = 9;
inline constexpr int32_t SHIP_CARGO_MULTIPLIER = 10;
inline constexpr int32_t SHIP_SPEED_MULTIPLIER = 11;

}  // namespace Settings::AbilityIds
