// Save records built in C++ for the save-file tests: a played game with every kind of
// member filled, values at the edges included.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "entities/GlobalSave.h"

namespace InteropTest {

// Builds a filled GlobalSave without playing a game. MakePlanet and MakeBench create an entity and
// then overwrite its state through RestoreStoredMembers, so they can set members directly to
// values chosen by the test. Items turns a literal list into a pocket map, and PlayedRecord
// combines the three into one record whose ownership passes to the caller.
inline std::unique_ptr<Entities::Planet> MakePlanet(std::int32_t id, bool open, float progress,
                                                    std::int32_t level,
                                                    Data::Pocket::ItemMap planetPocket = {},
                                                    Data::Pocket::ItemMap shipPocket = {}) {
    Entities::Planet::StoredMembers stored;
    stored.PlanetPocket = std::move(planetPocket);
    stored.SpaceShipPocket = std::move(shipPocket);
    stored.Progress = progress;
    stored.MineSpeedLevel = level;
    // The three levels are deliberately unequal, so level 3 stores 3, 4 and 5. Two level members
    // swapped while saving or loading would therefore show up.
    stored.ShipSpeedLevel = level + 1;
    stored.CapacityLevel = level + 2;
    stored.IsOpen = open;
    stored.Id = id;
    auto planet = std::make_unique<Entities::Planet>();
    planet->RestoreStoredMembers(std::move(stored));
    return planet;
}

inline std::unique_ptr<Entities::Bench> MakeBench(std::int32_t benchId, std::int32_t id,
                                                  std::int32_t recipe, bool started, float seconds,
                                                  Data::Pocket::ItemMap frozen = {}) {
    auto bench = std::make_unique<Entities::Bench>(benchId, id);
    // The braces fill the stored members by position, so this order must follow their declaration.
    // The two ids repeat what the constructor was given.
    bench->RestoreStoredMembers({benchId, id, recipe, std::move(frozen), seconds, started});
    return bench;
}

inline Data::Pocket::ItemMap Items(std::initializer_list<std::pair<std::string, float>> items) {
    Data::Pocket::ItemMap map;
    for (const auto& [id, amount] : items) {
        map.TryAdd(id, amount);
    }
    return map;
}

// A game some way in: planets open and closed, cargo under way, benches running, tasks,
// boosts, and amounts that only bit-exact storage keeps (NaN, -0, infinities, the extremes,
// ids outside ASCII).
inline std::unique_ptr<Entities::GlobalSave> PlayedRecord() {
    const float inf = std::numeric_limits<float>::infinity();
    auto save = std::make_unique<Entities::GlobalSave>();
    // Several of these amounts defeat an ordinary float comparison: NaN is unequal to itself, and
    // -0.0f compares equal to 0.0f. Checks on this record need the bits.
    save->PlayerPocket.Restore(Items({{"Soft", 1234.5f},
                                      {"Hard", -0.0f},
                                      {"Iron", 0.1f},
                                      {"\u00C9ther \U0001F680", std::numeric_limits<float>::max()},
                                      {"Dust", std::numeric_limits<float>::denorm_min()},
                                      {"Void", std::numeric_limits<float>::quiet_NaN()},
                                      {"Ice", -inf}}));
    save->Planets.TryAdd(
        0, MakePlanet(0, true, 0.75f, 3, Items({{"Iron", 12.25f}}), Items({{"Iron", 3.0f}})));
    // Keys go in as 0, 5, 2, so a container or codec that sorted them would give a different
    // order. The amount 1e-38f lies below the smallest normal float and is stored as a subnormal.
    save->Planets.TryAdd(5, MakePlanet(5, true, inf, 1, Items({{"\u9244", 1e-38f}})));
    save->Planets.TryAdd(2, MakePlanet(2, false, 0.0f, 1));
    save->UnlockedAbilities = {3, 9, 6, 0, 1};
    // The last task puts both 32-bit extremes and a negative id through storage, which exposes
    // narrowing or a lost sign.
    save->Tasks = {
        {0, 1, 5},
        {1, 4, 0},
        {std::numeric_limits<std::int32_t>::min(), -1, std::numeric_limits<std::int32_t>::max()}};
    save->Workshops.push_back(MakeBench(0, 0, 2, true, 1.5f, Items({{"Iron", 4.0f}})));
    save->Workshops.push_back(MakeBench(0, 1, Entities::Bench::NO_RECIPE, false, 0.0f));
    save->Recyclings.push_back(MakeBench(1, 0, 7, true, 2.25f, Items({{"Gold", 1.0f}})));
    save->LastFirstBenchUnlockedRecepie = 2;
    save->LastSecondBenchUnlockedRecepie = 7;
    // The outer two values are the 64-bit extremes, so passing them through a 32-bit integer or a
    // double would not preserve all three.
    save->Boosts = {std::numeric_limits<std::int64_t>::min(), 1766000000,
                    std::numeric_limits<std::int64_t>::max()};
    save->BoostPlanetId = 5;
    save->TutorialStep = 11;
    save->LastUpdatedTime = 1766012345;
    return save;
}

}  // namespace InteropTest
