// ChoosePlanetBoost: the mode is the banner's visibility.
#include "ui/ChoosePlanetBoost.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "services/BoostService.h"
#include "services/PlayerPocketService.h"
#include "services/SoundService.h"
#include "services/UIService.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"

namespace Views {

// Splits the planet boost's purchase into two steps: ShowChoosePlanet only checks the price and
// raises the banner, and ChoosePlanet charges it and starts the boost. The object's own active
// flag is the only record of the mode, so hiding the object is all it takes to cancel.
void ChoosePlanetBoost::Init(Services::BoostService& boostService, Services::UIService& uiService,
                             Services::PlayerPocketService& playerPocketService,
                             const Settings::SettingsService& settingsService,
                             Services::SoundService& soundService) {
    const Settings::SingleBoost* record =
        settingsService.BoostsSettings().GetBoost(Settings::BoostType::PlanetBoost);
    if (record == nullptr) {
        throw std::invalid_argument("ChoosePlanetBoost: no planet boost is configured");
    }
    _boostService = &boostService;
    _uiService = &uiService;
    _playerPocketService = &playerPocketService;
    _soundService = &soundService;
    _demand = {Settings::StaticNames::Hard, record->Price};
    GetGameObject().SetActive(false);
}

bool ChoosePlanetBoost::InChoosePlanetMode() const {
    return GetGameObject().ActiveSelf();
}

void ChoosePlanetBoost::ShowChoosePlanet() {
    // A null wallet means Init has not run. Nothing is charged or reserved here, so cancelling
    // needs no refund.
    if (_playerPocketService == nullptr || !_playerPocketService->CanBuy(_demand)) {
        return;
    }
    _uiService->CloseWindow();
    _uiService->CloseMainPanel();
    GetGameObject().SetActive(true);
}

void ChoosePlanetBoost::ChoosePlanet(std::int32_t id) {
    if (!InChoosePlanetMode()) {
        return;
    }
    // The mode ends before the payment, so a failed purchase leaves it too, and a second tap is
    // turned away by the check above instead of paying twice.
    GetGameObject().SetActive(false);
    if (!_playerPocketService->TryBuy(_demand)) {
        return;
    }
    _soundService->PlayUpgradeSound();
    _boostService->ActivateBoost(Settings::BoostType::PlanetBoost, id);
}

void ChoosePlanetBoost::OnCloseClicked() {
    GetGameObject().SetActive(false);
}

}  // namespace Views
