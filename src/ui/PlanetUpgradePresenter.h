// The logic of one upgrade row of the planet page: what the next level of its parameter gives
// and costs on the planet shown, and buying it through the wallet.
#pragma once

#include <cstdint>

#include "settings/PlanetParameterType.h"

namespace Entities {
class Planet;
}
namespace Services {
class AbilityService;
class BoostService;
class PlayerPocketService;
class SoundService;
class TaskService;
class TutorialService;
}  // namespace Services

namespace Views {

class PlanetUpgradeRowView;

class PlanetUpgradePresenter {
public:
    PlanetUpgradePresenter(Services::PlayerPocketService& playerPocketService,
                           Settings::PlanetParameterType currentType, PlanetUpgradeRowView& view,
                           Services::AbilityService& abilityService,
                           Services::BoostService& boostService, Services::TaskService& taskService,
                           Services::TutorialService& tutorialService,
                           Services::SoundService& soundService);

    Settings::PlanetParameterType CurrentType() const { return _currentType; }

    void SetPlanet(Entities::Planet& planet);  // and refreshes the row
    void UpdateUpgradeView();                  // level, price, value and gain
    // The value at `nextLevel` and its gain over `currentLevel`, for the row.
    void UpdateSpecialParameter(int32_t nextLevel, int32_t currentLevel);
    int32_t GetCurrentLevel() const;  // the planet's level of this parameter
    int32_t NextPrice() const;        // "Soft" for the next level
    void UpdateAffordability();       // the price's colour, every frame while shown
    // Buys the next level when the wallet can pay; a refused tap does nothing at all, and so
    // does a tap while no planet is shown.
    void OnButtonClickedHandler();

private:
    Services::PlayerPocketService& _playerPocketService;
    Settings::PlanetParameterType _currentType;
    PlanetUpgradeRowView& _view;
    Services::AbilityService& _abilityService;
    Services::BoostService& _boostService;
    Services::TaskService& _taskService;
    Services::TutorialService& _tutorialService;
    Services::SoundService& _soundService;
    Entities::Planet* _planet = nullptr;
};

}  // namespace Views
