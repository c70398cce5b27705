// PlanetUpgradePresenter: one upgrade of the planet shown.
#include "ui/PlanetUpgradePresenter.h"

#include <cmath>

#include "data/PlanetUtils.h"
#include "data/PriceUtils.h"
#include "data/ResourceDemand.h"
#include "entities/Planet.h"
#include "services/AbilityService.h"
#include "services/BoostService.h"
#include "services/PlayerPocketService.h"
#include "services/SoundService.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "settings/PlanetSettings.h"
#include "settings/StaticNames.h"
#include "ui/PlanetUpgradeRowView.h"

namespace Views {

using Settings::PlanetParameterType;

// Works out what the next level of one planet parameter gives and costs, writes it to the row
// view, and buys that level on a tap. SetPlanet has to come first: until then refreshes and taps
// return at once. A refresh writes level and price, then value and gain, then the price's colour,
// and a successful purchase ends with the same refresh. Level and price are read from the planet
// on each call rather than stored, so they can't lag behind it. The view, the services and the
// planet are not owned and must outlive their use here.
PlanetUpgradePresenter::PlanetUpgradePresenter(
    Services::PlayerPocketService& playerPocketService, PlanetParameterType currentType,
    PlanetUpgradeRowView& view, Services::AbilityService& abilityService,
    Services::BoostService& boostService, Services::TaskService& taskService,
    Services::TutorialService& tutorialService, Services::SoundService& soundService)
    : _playerPocketService(playerPocketService),
      _currentType(currentType),
      _view(view),
      _abilityService(abilityService),
      _boostService(boostService),
      _taskService(taskService),
      _tutorialService(tutorialService),
      _soundService(soundService) {}

void PlanetUpgradePresenter::SetPlanet(Entities::Planet& planet) {
    _planet = &planet;
    UpdateUpgradeView();
}

void PlanetUpgradePresenter::UpdateUpgradeView() {
    if (_planet == nullptr) {
        return;
    }
    // The row describes the level on offer, not the one held: with the planet at level 3 it shows
    // level 4, the price of 4 and the value at 4.
    const int32_t current = GetCurrentLevel();
    _view.UpdateParameters(current + 1, NextPrice());
    UpdateSpecialParameter(current + 1, current);
    UpdateAffordability();
}

// Reads the planet without a check, so one must be set before a direct call; UpdateUpgradeView
// tests for it first.
void PlanetUpgradePresenter::UpdateSpecialParameter(int32_t nextLevel, int32_t currentLevel) {
    const float planetBoost = _boostService.GetPlanetBoost(_planet->Id());
    switch (_currentType) {
        case PlanetParameterType::MiningRate: {
            // One multiplier serves both levels, so the gain shown already includes the ability
            // and boosts, just like the value beside it.
            const float m =
                _abilityService.MiningRateMultiplier() * _boostService.MiningBoost() * planetBoost;
            const float next = Data::PlanetUtils::GetMiningCount(1.0f, nextLevel, m);
            _view.SetRate(next, next - Data::PlanetUtils::GetMiningCount(1.0f, currentLevel, m));
            break;
        }
        case PlanetParameterType::ShipSpeed: {
            const float m = _abilityService.ShipSpeedMultiplier() * planetBoost;
            const float next = Data::PlanetUtils::GetShipSpeed(nextLevel, m);
            _view.SetSpeed(next, next - Data::PlanetUtils::GetShipSpeed(currentLevel, m));
            break;
        }
        case PlanetParameterType::ShipCapacity: {
            const float m = _abilityService.ShipCargoMultiplier() * planetBoost;
            // Each level is floored before the subtraction, so the gain matches the whole numbers
            // the player sees: going from 10.6 to 12.4 shows 12 and a gain of 2, where flooring
            // the raw difference of 1.8 would give 1.
            const auto floored = [m](int32_t level) {
                return static_cast<int32_t>(
                    std::floor(Data::PlanetUtils::GetShipCapacity(level, m)));
            };
            const int32_t next = floored(nextLevel);
            _view.SetCapacity(next, next - floored(currentLevel));
            break;
        }
    }
}

int32_t PlanetUpgradePresenter::GetCurrentLevel() const {
    switch (_currentType) {
        case PlanetParameterType::MiningRate:
            return _planet->MineSpeedLevel();
        case PlanetParameterType::ShipSpeed:
            return _planet->ShipSpeedLevel();
        case PlanetParameterType::ShipCapacity:
            return _planet->CapacityLevel();
    }
    // Reached only when the type is none of the three enumerators above; the mining level then
    // stands in.
    return _planet->MineSpeedLevel();
}

int32_t PlanetUpgradePresenter::NextPrice() const {
    return Data::PriceUtils::GetUpgradePrice(GetCurrentLevel() + 1,
                                             _planet->Settings()->PriceMultiplier);
}

// Has its own null check because it is also called apart from a full refresh. The price is worked
// out again here, so the colour follows both the wallet and the level.
void PlanetUpgradePresenter::UpdateAffordability() {
    if (_planet != nullptr) {
        _view.SetAffordable(_playerPocketService.CanBuy(
            Data::ResourceDemand{Settings::StaticNames::Soft, NextPrice()}));
    }
}

void PlanetUpgradePresenter::OnButtonClickedHandler() {
    if (_planet == nullptr) {
        return;
    }
    // The level is read and the price paid before SetLevel, since NextPrice depends on the current
    // level. From level 3 the player pays for 4, the planet becomes 4, and the final refresh
    // offers 5. Raising the level first would charge the price of 5.
    const int32_t current = GetCurrentLevel();
    if (!_playerPocketService.TryBuy(
            Data::ResourceDemand{Settings::StaticNames::Soft, NextPrice()})) {
        return;
    }
    _planet->SetLevel(_currentType, current + 1);
    // Tasks, sound and tutorial hear of the upgrade only after payment went through and the level
    // rose.
    _taskService.OnPlanetUpgrade();
    _soundService.PlayUpgradeSound();
    _tutorialService.UpgradePlanet();
    UpdateUpgradeView();
}

}  // namespace Views
