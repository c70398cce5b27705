// The whole persisted player state, one record: the wallet's pocket, planets, research,
// active tasks, benches, recipe unlocks, boost end times, the tutorial step and the time of
// the last save. Every service reads and changes player state through it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/OrderedMap.h"
#include "data/Pocket.h"
#include "entities/Bench.h"
#include "entities/GameTask.h"
#include "entities/Planet.h"

namespace Entities {

class GlobalSave {
public:
    static constexpr float NEW_GAME_SOFT = 100.0f;  // granted on a first launch

    GlobalSave() = default;  // an empty record: no "Soft" yet (see CreateNewGame)
    GlobalSave(const GlobalSave&) = delete;
    GlobalSave& operator=(const GlobalSave&) = delete;

    // A new game's record: every member at its new-game value, 100 "Soft" in the pocket.
    static std::unique_ptr<GlobalSave> CreateNewGame();

    // Members in the stored order. Planets and benches live behind pointers so that the
    // clock, the views and the services can hold them while the containers grow.
    Data::Pocket PlayerPocket;
    Core::OrderedMap<std::int32_t, std::unique_ptr<Planet>> Planets;  // by planet id
    std::vector<std::int32_t> UnlockedAbilities;                      // in research order
    std::vector<GameTask> Tasks;                     // the active tasks as of the last save
    std::vector<std::unique_ptr<Bench>> Workshops;   // bench type 0
    std::vector<std::unique_ptr<Bench>> Recyclings;  // bench type 1
    std::int32_t LastFirstBenchUnlockedRecepie = 0;
    std::int32_t LastSecondBenchUnlockedRecepie = 0;
    // Per timed boost type (0 mining, 1 planet, 2 crafting), the Unix second at which it stops
    // being active; 0 means never bought.
    std::array<std::int64_t, 3> Boosts{0, 0, 0};
    std::int32_t BoostPlanetId = 0;
    std::int32_t TutorialStep = 0;
    std::int64_t LastUpdatedTime = 0;  // Unix second of the last pause or quit save; 0: none
};

}  // namespace Entities
