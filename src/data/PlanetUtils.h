// The rate formulas of a planet: units mined, ship speed, trip fraction and cargo capacity,
// by level (L is the level minus 1) and a combined multiplier, in single precision.
#pragma once

#include <cstdint>

namespace Settings {
struct PlanetSettings;
}

namespace Data {

class PlanetUtils {
public:
    PlanetUtils() = delete;

    // time x multiplier x (0.25 + 0.105 L + 0.015 L^2): units mined in `time` seconds.
    static float GetMiningCount(float time, std::int32_t mineSpeedLevel, float multiplier);
    // (1 + 0.195 L + 0.015 L^2) x multiplier: distance units per second.
    static float GetShipSpeed(std::int32_t shipSpeedLevel, float multiplier);
    // GetShipSpeed x time / (2 x Distance): the share of a round trip covered in `time`.
    static float GetShipDistance(float time, std::int32_t shipSpeedLevel,
                                 const Settings::PlanetSettings& settings, float multiplier);
    static float GetShipDistance(float time, std::int32_t shipSpeedLevel, float distance,
                                 float multiplier);
    // (5 + 1.85 L + 0.15 L^2) x multiplier: units per trip. 0.15 L^2 + 5 is taken in double
    // (0.15 at its single value), 1.85 L in single then widened, the sum times the widened
    // multiplier in double, and the product narrowed.
    static float GetShipCapacity(std::int32_t level, float multiplier);
};

}  // namespace Data
