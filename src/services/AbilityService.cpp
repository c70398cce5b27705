// AbilityService: research through the wallet and the multipliers it derives from it.
#include "services/AbilityService.h"

#include <algorithm>

#include "entities/GlobalSave.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "settings/AbilityIds.h"
#include "settings/SettingsService.h"

namespace Services {

namespace {

// Keeps research as a list of ids inside the loaded save and derives the rest from it. A purchase
// checks the tree and the save, charges the wallet, appends the id, announces it and then
// recomputes the cached multipliers; a newly loaded save recomputes them through the subscription.
// A change to the list by any other path shows in the multipliers only after UpdateParameters. The
// empty list here lets UnlockedAbilities return a valid reference while no save is loaded.
const std::vector<std::int32_t> NO_ABILITIES;

}  // namespace

AbilityService::AbilityService(PlayerSavesService& savesService,
                               PlayerPocketService& playerPocketService,
                               const Settings::SettingsService& settingsService)
    : _savesService(savesService),
      _playerPocketService(playerPocketService),
      _settingsService(settingsService) {
    _saveLoadedSubscription = _savesService.OnSaveLoaded.Subscribe([this] { UpdateParameters(); });
    // A save loaded before this service was built has already raised its event, so the multipliers
    // are also computed once here.
    UpdateParameters();
}

const std::vector<std::int32_t>& AbilityService::UnlockedAbilities() const {
    const Entities::GlobalSave* save = _savesService.GlobalSave();
    return save != nullptr ? save->UnlockedAbilities : NO_ABILITIES;
}

bool AbilityService::HasAbility(std::int32_t id) const {
    const std::vector<std::int32_t>& unlocked = UnlockedAbilities();
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

bool AbilityService::CanBuy(std::int32_t id) const {
    const Settings::Ability* ability = _settingsService.AbilitiesTree().FindAbility(id);
    return ability != nullptr && _playerPocketService.CanBuy(ability->Price);
}

bool AbilityService::TryBuyAbility(std::int32_t id) {
    const Settings::Ability* ability = _settingsService.AbilitiesTree().FindAbility(id);
    if (ability == nullptr || _savesService.GlobalSave() == nullptr) {
        return false;
    }
    // Tested before the wallet is touched, so asking again for a researched ability costs nothing
    // and puts no duplicate id in the list.
    if (HasAbility(id)) {
        return true;
    }
    if (!_playerPocketService.TryBuy(ability->Price)) {
        return false;
    }
    // Must come before UpdateParameters, which looks the id up in the record. Listeners of the two
    // events find the id in the list but still read the previous multipliers.
    AddAbility(id);
    OnAbilitiesUpdated.Raise();
    OnAddedAbility.Raise(id);
    UpdateParameters();
    return true;
}

void AbilityService::AddAbility(std::int32_t id) {
    if (Entities::GlobalSave* save = _savesService.GlobalSave()) {
        save->UnlockedAbilities.push_back(id);
    }
}

void AbilityService::UpdateParameters() {
    using namespace Settings::AbilityIds;
    _shipSpeedMultiplier = MultiplierFor(SHIP_SPEED_MULTIPLIER);
    _shipCargoMultiplier = MultiplierFor(SHIP_CARGO_MULTIPLIER);
    _miningRateMultiplier = MultiplierFor(MINING_RATE_MULTIPLIER);
    _workshopMultiplier = MultiplierFor(WORKSHOP_MULTIPLIER);
    _recyclingMultiplier = MultiplierFor(RECYCLING_MULTIPLIER);
}

void AbilityService::Dispose() {
    _saveLoadedSubscription.Reset();
}

float AbilityService::MultiplierFor(std::int32_t abilityId) const {
    // Worked out afresh from the record, never multiplied onto the old value, so loading a save
    // without the ability brings the multiplier back to 1.0.
    return HasAbility(abilityId) ? RAISED_MULTIPLIER : 1.0f;
}

}  // namespace Services
