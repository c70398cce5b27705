// The planet page of the data panel: one planet's icon, a row per mined resource (share, rate,
// amount waiting) and a row per upgrade (next level, value, gain, price in "Soft"). The page
// keeps the last planet shown; opened before any planet was shown it takes planet 0 when that
// one is open, and otherwise asks the player to tap a planet.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "engine/Component.h"
#include "settings/PlanetParameterType.h"
#include "ui/SpriteSource.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
}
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
class UIService;
}  // namespace Services

namespace Views {

class PlanetStatRowView;
class PlanetUpgradePresenter;
class PlanetUpgradeRowView;

class PlanetPanelView final : public Engine::Component {
public:
    // The planet a page opened with none shown yet offers; null when there is none.
    using FirstPlanet = std::function<Entities::Planet*()>;

    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Image* planetIcon = nullptr;
        std::array<PlanetStatRowView*, 3> stats{};
        // Mining rate, ship speed, ship capacity.
        std::array<PlanetUpgradeRowView*, 3> upgradeViews{};
        Engine::GameObject* details = nullptr;  // everything about the planet
        Engine::GameObject* hint = nullptr;     // shown instead while there is no planet
    };

    // Throws std::invalid_argument when a part is missing.
    PlanetPanelView(Parts parts, SpriteSource sprites, FirstPlanet firstPlanet);
    ~PlanetPanelView() override;

    void Init(Services::UIService& uiService, Services::PlayerPocketService& playerPocketService,
              Services::AbilityService& abilityService, Services::BoostService& boostService,
              Services::TaskService& taskService, Services::TutorialService& tutorialService,
              Services::SoundService& soundService);

    void SetPlanetValue(Entities::Planet& planet);  // the planet the page shows
    Entities::Planet* CurrentPlanet() const { return _planet; }

protected:
    void OnEnable() override;
    void Update() override;  // the live rates and counts, and the prices' colours

private:
    void SetResourceRows();  // once per filling
    void UpdateLiveValues();
    void ShowDetails(bool hasPlanet);

    Parts _parts;
    SpriteSource _sprites;
    FirstPlanet _firstPlanet;
    std::map<Settings::PlanetParameterType, std::unique_ptr<PlanetUpgradePresenter>>
        _upgradePresenters;
    Entities::Planet* _planet = nullptr;
    Services::UIService* _uiService = nullptr;
    Services::PlayerPocketService* _playerPocketService = nullptr;
    Services::AbilityService* _abilityService = nullptr;
    Services::BoostService* _boostService = nullptr;
    Services::TaskService* _taskService = nullptr;
};

}  // namespace Views
