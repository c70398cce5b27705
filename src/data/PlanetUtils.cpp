// PlanetUtils: the rate formulas, each in the precision the game's numbers were tuned with.
#include "data/PlanetUtils.h"

#include "settings/PlanetSettings.h"

namespace Data {

namespace {

// Turns an upgrade level into a rate by a quadratic in the level minus one, so level 1 leaves just
// the constant term times the multiplier. The trip fraction builds on ship speed, and levels are
// not clamped.
float LevelOffset(std::int32_t level) {
    return static_cast<float>(level - 1);
}

}  // namespace

float PlanetUtils::GetMiningCount(float time, std::int32_t mineSpeedLevel, float multiplier) {
    const float l = LevelOffset(mineSpeedLevel);
    return time * multiplier * (0.25f + 0.105f * l + 0.015f * l * l);
}

float PlanetUtils::GetShipSpeed(std::int32_t shipSpeedLevel, float multiplier) {
    const float l = LevelOffset(shipSpeedLevel);
    return (1.0f + 0.195f * l + 0.015f * l * l) * multiplier;
}

float PlanetUtils::GetShipDistance(float time, std::int32_t shipSpeedLevel,
                                   const Settings::PlanetSettings& settings, float multiplier) {
    return GetShipDistance(time, shipSpeedLevel, settings.Distance, multiplier);
}

float PlanetUtils::GetShipDistance(float time, std::int32_t shipSpeedLevel, float distance,
                                   float multiplier) {
    // The distance must not be zero. At level 3 with multiplier 1 the speed is 1.45, so 10 seconds
    // over distance 29 give 14.5 / 58 = 0.25.
    return GetShipSpeed(shipSpeedLevel, multiplier) * time / (2.0f * distance);
}

float PlanetUtils::GetShipCapacity(std::int32_t level, float multiplier) {
    const float l = LevelOffset(level);
    const double square = static_cast<double>(l) * static_cast<double>(l);
    const double quadraticAndConstant = static_cast<double>(0.15f) * square + 5.0;
    // Widening 1.85f before the multiplication would skip its single-precision rounding and could
    // shift the final result.
    const auto linear = static_cast<double>(1.85f * l);
    return static_cast<float>((linear + quadraticAndConstant) * static_cast<double>(multiplier));
}

}  // namespace Data
