// The configuration of one planet: what it mines, its distance, prices and how it is placed
// among the player's planets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "settings/PlanetResource.h"
#include "settings/Resource.h"

namespace Settings {

struct PlanetSettings {
    int32_t Id = 0;
    // What the planet mines. Kept ordered by descending PlanetResource::Weight (stable) from
    // load on, so a planet never has to reorder the shared record.
    std::vector<PlanetResource> Resources;
    std::string PlanetIcon;         // name of the planet panel's icon art
    float PriceMultiplier = 1.0f;   // base of the upgrade price growth
    int32_t UnlockPrice = 0;        // "Soft" price of opening the planet
    float Distance = 1.0f;          // one-way travel distance of the ship
    bool AvailableOnStart = false;  // placed among the player's planets at the first launch
    int32_t AbilityId = -1;         // research that places the planet; -1 means none

    // Derived: the authored Resources ordered by the descending catalogue Weight of each
    // resource, equal weights keeping their authored order. The ship loads in this order.
    std::vector<PlanetResource> SortedPlanetResources;

    // Builds SortedPlanetResources, then orders Resources by share. Every resource id must be
    // in `gameResources` (the loader checks this first).
    void Init(const Core::OrderedMap<std::string, Resource>& gameResources);
};

}  // namespace Settings
