// Research: whether an ability is researched or affordable, its purchase and announcement,
// and the five rate multipliers that five particular abilities raise to 1.25.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Event.h"
#include "core/Subscription.h"

namespace Settings {
class SettingsService;
}

namespace Services {

class PlayerSavesService;
class PlayerPocketService;

class AbilityService {
public:
    // The abilities whose research raises a multiplier, and the raised value.
    static constexpr float RAISED_MULTIPLIER = 1.25f;

    // Follows the save service's OnSaveLoaded and computes the multipliers (all 1.0 until a
    // record is loaded).
    AbilityService(PlayerSavesService& savesService, PlayerPocketService& playerPocketService,
                   const Settings::SettingsService& settingsService);
    AbilityService(const AbilityService&) = delete;
    AbilityService& operator=(const AbilityService&) = delete;

    // The record's researched ids in research order; empty while no record is loaded.
    const std::vector<std::int32_t>& UnlockedAbilities() const;
    bool HasAbility(std::int32_t id) const;  // false while no record is loaded
    // The wallet's test over the ability's price; false for an id the tree lacks.
    bool CanBuy(std::int32_t id) const;
    // Researches `id`: true at once when already researched (nothing spent, no event);
    // false when the tree lacks it or the wallet refuses. On success raises
    // OnAbilitiesUpdated, then OnAddedAbility(id), then recomputes the multipliers.
    bool TryBuyAbility(std::int32_t id);
    void AddAbility(std::int32_t id);  // appends without check or event
    void UpdateParameters();           // recomputes the five multipliers from the record
    void Dispose();                    // stops following OnSaveLoaded

    float ShipSpeedMultiplier() const { return _shipSpeedMultiplier; }
    float ShipCargoMultiplier() const { return _shipCargoMultiplier; }
    float MiningRateMultiplier() const { return _miningRateMultiplier; }
    float WorkshopMultiplier() const { return _workshopMultiplier; }
    float RecyclingMultiplier() const { return _recyclingMultiplier; }

    Core::Event<> OnAbilitiesUpdated;
    Core::Event<std::int32_t> OnAddedAbility;

private:
    float MultiplierFor(std::int32_t abilityId) const;

    PlayerSavesService& _savesService;
    PlayerPocketService& _playerPocketService;
    const Settings::SettingsService& _settingsService;
    Core::Subscription _saveLoadedSubscription;

    float _shipSpeedMultiplier = 1.0f;
    float _shipCargoMultiplier = 1.0f;
    float _miningRateMultiplier = 1.0f;
    float _workshopMultiplier = 1.0f;
    float _recyclingMultiplier = 1.0f;
};

}  // namespace Services
