// The asset "MainGameConfig": the offline cap and the comet and asteroid numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Settings {

struct MainGameSettings {
    int32_t MaxInactiveMinutes = 0;  // cap of one offline catch-up, in minutes
    float AsteroidsCooldown = 0.0f;  // seconds between an asteroid's removal and the next
    float CometsCooldown = 0.0f;     // seconds between a comet's removal and the next
    std::vector<std::string> AsteroidsRewards;  // a reward draws one id uniformly
    int32_t MinAsteroidsRewardsCount = 0;       // reward count: uniform in [min, max]
    int32_t MaxAsteroidsRewardsCount = 0;
};

}  // namespace Settings
