// One planet the player has: it mines into its own pocket while open, and its cargo ship
// shuttles to the main ship, loading past half-way and delivering at the end of each trip.
#pragma once

#include <cstdint>
#include <vector>

#include "core/IUpdatableEntity.h"
#include "data/Pocket.h"
#include "settings/PlanetParameterType.h"
#include "settings/PlanetResource.h"

namespace Settings {
struct PlanetSettings;
}
namespace Services {
class PlayerPocketService;
class AbilityService;
class BoostService;
}  // namespace Services

namespace Entities {

class Planet final : public Core::IUpdatableEntity {
public:
    // The stored members, in the save record's order (the pockets as their items).
    struct StoredMembers {
        Data::Pocket::ItemMap PlanetPocket;
        Data::Pocket::ItemMap SpaceShipPocket;
        float Progress = 0.0f;
        std::int32_t MineSpeedLevel = 1;
        std::int32_t ShipSpeedLevel = 1;
        std::int32_t CapacityLevel = 1;
        bool IsOpen = false;
        std::int32_t Id = 0;
    };

    Planet() = default;  // levels 1/1/1, empty pockets, progress 0, closed
    Planet(const Planet&) = delete;
    Planet& operator=(const Planet&) = delete;

    // Binds the configuration and the services. Binding the very object already bound does
    // nothing. Works out each resource's share from its weight.
    void SetSettings(const Settings::PlanetSettings& settings,
                     Services::PlayerPocketService& playerPocketService,
                     Services::AbilityService& abilityService,
                     Services::BoostService& boostService);
    void OpenPlanet() { _isOpen = true; }
    // Sets the level of one parameter; an unknown parameter changes nothing.
    void SetLevel(Settings::PlanetParameterType currentType, std::int32_t nextLevel);

    // Mines, then moves the ship; a closed (or unbound) planet stands still.
    void UpdateInSecond(float secondsCount) override;

    // The steps of an update.
    void UpdatePlanetPocketResources(float secondsCount);
    void UpdateShipProgress(float secondsCount);
    // Handles whole trips, the return home and loading for a trip fraction of `value`.
    void UpdateProgress(float value);
    // Moves up to `resourcesCount` off the planet, heaviest catalogue resource first, to the
    // player (true) or into the ship's cargo (false).
    void TransferResourcesFromPlanetToPocket(float resourcesCount, bool toPlayerPocket);
    void TransferResourcesFromShipToPlayer();  // delivers the cargo, then empties it

    // The rates with the ability multipliers and boost factors of this moment.
    float MiningMultiplier() const;
    float ShipSpeedMultiplier() const;
    float ShipCapacityMultiplier() const;

    const Data::Pocket& PlanetPocket() const { return _planetPocket; }
    const Data::Pocket& SpaceShipPocket() const { return _spaceShipPocket; }
    float Progress() const { return _progress; }
    std::int32_t MineSpeedLevel() const { return _mineSpeedLevel; }
    std::int32_t ShipSpeedLevel() const { return _shipSpeedLevel; }
    std::int32_t CapacityLevel() const { return _capacityLevel; }
    bool IsOpen() const { return _isOpen; }
    std::int32_t Id() const { return _id; }
    const Settings::PlanetSettings* Settings() const { return _settings; }  // null until bound
    const std::vector<float>& WeightMultipliers() const { return _weightMultipliers; }

    StoredMembers GetStoredMembers() const;
    // Puts back a loaded record's members; nothing is bound and no event is raised.
    void RestoreStoredMembers(StoredMembers stored);

private:
    // Stored.
    Data::Pocket _planetPocket;
    Data::Pocket _spaceShipPocket;  // no entry at all while the ship carries nothing
    float _progress = 0.0f;         // phase of the round trip: 0 at the base, 0.5 at the planet
    std::int32_t _mineSpeedLevel = 1;
    std::int32_t _shipSpeedLevel = 1;
    std::int32_t _capacityLevel = 1;
    bool _isOpen = false;
    std::int32_t _id = 0;

    // Bound at start, not stored.
    const Settings::PlanetSettings* _settings = nullptr;
    std::vector<Settings::PlanetResource> _resources;  // by planet weight, largest first
    std::vector<float> _weightMultipliers;             // share of each of _resources
    Services::PlayerPocketService* _playerPocketService = nullptr;
    Services::AbilityService* _abilityService = nullptr;
    Services::BoostService* _boostService = nullptr;
};

}  // namespace Entities
