// Planet: mining split by weight, the ship's round trip with whole trips settled directly,
// loading once per trip past half-way and delivery on the return.
#include "entities/Planet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/PlanetUtils.h"
#include "data/Rounding.h"
#include "services/AbilityService.h"
#include "services/BoostService.h"
#include "services/PlayerPocketService.h"
#include "settings/PlanetSettings.h"

namespace Entities {

namespace {

// Below this the ship has nothing left worth loading.
constexpr float MIN_TRANSFER = 0.001f;
// The ship loads at the first update past this point of its round trip.
constexpr float HALF_WAY = 0.5f;

}  // namespace

void Planet::SetSettings(const Settings::PlanetSettings& settings,
                         Services::PlayerPocketService& playerPocketService,
                         Services::AbilityService& abilityService,
                         Services::BoostService& boostService) {
    if (_settings == &settings) {
        return;
    }
    _settings = &settings;
    _playerPocketService = &playerPocketService;
    _abilityService = &abilityService;
    _boostService = &boostService;
    _id = settings.Id;

    // The configuration keeps its resources by share, largest first; ordering our copy the
    // same way (stable) keeps a hand-built configuration right too.
    _resources = settings.Resources;
    std::stable_sort(_resources.begin(), _resources.end(),
                     [](const Settings::PlanetResource& a, const Settings::PlanetResource& b) {
                         return a.Weight > b.Weight;
                     });
    std::int64_t totalWeight = 0;  // no handful of int weights overflows it
    for (const Settings::PlanetResource& resource : _resources) {
        totalWeight += resource.Weight;
    }
    _weightMultipliers.clear();
    for (const Settings::PlanetResource& resource : _resources) {
        _weightMultipliers.push_back(static_cast<float>(resource.Weight) /
                                     static_cast<float>(totalWeight));
    }
}

void Planet::SetLevel(Settings::PlanetParameterType currentType, std::int32_t nextLevel) {
    switch (currentType) {
        case Settings::PlanetParameterType::MiningRate:
            _mineSpeedLevel = nextLevel;
            break;
        case Settings::PlanetParameterType::ShipSpeed:
            _shipSpeedLevel = nextLevel;
            break;
        case Settings::PlanetParameterType::ShipCapacity:
            _capacityLevel = nextLevel;
            break;
    }
}

void Planet::UpdateInSecond(float secondsCount) {
    if (!_isOpen || _settings == nullptr) {
        return;
    }
    UpdatePlanetPocketResources(secondsCount);
    UpdateShipProgress(secondsCount);
}

void Planet::UpdatePlanetPocketResources(float secondsCount) {
    if (_resources.empty()) {
        return;
    }
    const float total =
        Data::PlanetUtils::GetMiningCount(secondsCount, _mineSpeedLevel, MiningMultiplier());
    // Every share but the last is its weight's part; the last takes what is left, so the
    // pocket receives exactly the total.
    float rest = total;
    const std::size_t last = _resources.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const float share = total * _weightMultipliers[i];
        _planetPocket.AddResource(_resources[i].Id, share);
        rest -= share;
    }
    _planetPocket.AddResource(_resources[last].Id, rest);
}

void Planet::UpdateShipProgress(float secondsCount) {
    const float fraction = Data::PlanetUtils::GetShipDistance(secondsCount, _shipSpeedLevel,
                                                              *_settings, ShipSpeedMultiplier());
    UpdateProgress(fraction);
}

void Planet::UpdateProgress(float value) {
    const float capacity =
        Data::PlanetUtils::GetShipCapacity(_capacityLevel, ShipCapacityMultiplier());
    std::int32_t wholeTrips = 0;
    if (value >= 1.0f) {
        // Round trips made entirely inside this update: their loads go straight home.
        wholeTrips = Data::FloorToIntSaturated(value);
        TransferResourcesFromPlanetToPocket(static_cast<float>(wholeTrips) * capacity, true);
    }
    const double phase = (static_cast<double>(value) - wholeTrips) + static_cast<double>(_progress);
    if (phase >= 1.0) {
        if (!_spaceShipPocket.Items().empty()) {
            TransferResourcesFromShipToPlayer();
        } else {
            // The ship passed the planet without loading inside this update: its trip is
            // settled directly.
            TransferResourcesFromPlanetToPocket(capacity, true);
        }
    }
    _progress = static_cast<float>(phase - std::floor(phase));
    if (_progress > HALF_WAY && _spaceShipPocket.Items().empty()) {
        TransferResourcesFromPlanetToPocket(capacity, false);
    }
}

void Planet::TransferResourcesFromPlanetToPocket(float resourcesCount, bool toPlayerPocket) {
    double remaining = resourcesCount;
    for (const Settings::PlanetResource& resource : _settings->SortedPlanetResources) {
        if (!(remaining >= MIN_TRANSFER)) {
            break;
        }
        const double held = _planetPocket.GetResourceValue(resource.Id);
        const double take = held < remaining ? held : remaining;
        _planetPocket.AddResource(resource.Id, -take);
        if (toPlayerPocket) {
            _playerPocketService->AddResource(resource.Id, static_cast<float>(take));
        } else {
            _spaceShipPocket.AddResource(resource.Id, take);
        }
        remaining -= take;
    }
}

void Planet::TransferResourcesFromShipToPlayer() {
    for (const auto& [id, amount] : _spaceShipPocket.Items()) {
        _playerPocketService->AddResource(id, static_cast<float>(amount));
    }
    _spaceShipPocket.Clear();
}

float Planet::MiningMultiplier() const {
    return _abilityService->MiningRateMultiplier() * _boostService->MiningBoost() *
           _boostService->GetPlanetBoost(_id);
}

float Planet::ShipSpeedMultiplier() const {
    return _abilityService->ShipSpeedMultiplier() * _boostService->GetPlanetBoost(_id);
}

float Planet::ShipCapacityMultiplier() const {
    return _abilityService->ShipCargoMultiplier() * _boostService->GetPlanetBoost(_id);
}

Planet::StoredMembers Planet::GetStoredMembers() const {
    return StoredMembers{
        _planetPocket.Items(), _spaceShipPocket.Items(), _progress, _mineSpeedLevel,
        _shipSpeedLevel,       _capacityLevel,           _isOpen,   _id};
}

void Planet::RestoreStoredMembers(StoredMembers stored) {
    _planetPocket.Restore(std::move(stored.PlanetPocket));
    _spaceShipPocket.Restore(std::move(stored.SpaceShipPocket));
    _progress = stored.Progress;
    _mineSpeedLevel = stored.MineSpeedLevel;
    _shipSpeedLevel = stored.ShipSpeedLevel;
    _capacityLevel = stored.CapacityLevel;
    _isOpen = stored.IsOpen;
    _id = stored.Id;
}

}  // namespace Entities
