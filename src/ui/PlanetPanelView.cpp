// PlanetPanelView: the page's planet.
#include "ui/PlanetPanelView.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "data/PlanetUtils.h"
#include "data/Rounding.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "entities/Planet.h"
#include "services/AbilityService.h"
#include "services/BoostService.h"
#include "settings/PlanetSettings.h"
#include "ui/PlanetStatRowView.h"
#include "ui/PlanetUpgradePresenter.h"
#include "ui/PlanetUpgradeRowView.h"

namespace Views {

using Settings::PlanetParameterType;

// Fills a page for one planet in two parts: the resource rows, icon and upgrade presenters are set
// when a planet is given, while rates, held amounts and affordability are refreshed on each
// Update. The current planet pointer links the two, and as long as it is null Update does nothing
// and the hint stands in for the details. Init has to run before a planet is set, because it
// creates the presenters and supplies the services that the live rate is computed from. The page
// does not own the planet, which must stay alive while it is shown.
PlanetPanelView::PlanetPanelView(Parts parts, SpriteSource sprites, FirstPlanet firstPlanet)
    : _parts(parts), _sprites(std::move(sprites)), _firstPlanet(std::move(firstPlanet)) {
    bool complete = _parts.planetIcon != nullptr && _parts.details != nullptr &&
                    _parts.hint != nullptr && _sprites && _firstPlanet;
    for (std::size_t i = 0; i < 3; ++i) {
        complete = complete && _parts.stats[i] != nullptr && _parts.upgradeViews[i] != nullptr;
    }
    if (!complete) {
        throw std::invalid_argument("PlanetPanelView: a part is missing");
    }
}

// Defined here, where PlanetUpgradePresenter is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
PlanetPanelView::~PlanetPanelView() = default;

void PlanetPanelView::Init(Services::UIService& uiService,
                           Services::PlayerPocketService& playerPocketService,
                           Services::AbilityService& abilityService,
                           Services::BoostService& boostService, Services::TaskService& taskService,
                           Services::TutorialService& tutorialService,
                           Services::SoundService& soundService) {
    _uiService = &uiService;
    _playerPocketService = &playerPocketService;
    _abilityService = &abilityService;
    _boostService = &boostService;
    _taskService = &taskService;
    // The order must match Parts::upgradeViews, since the loop pairs the two by index.
    const PlanetParameterType types[] = {PlanetParameterType::MiningRate,
                                         PlanetParameterType::ShipSpeed,
                                         PlanetParameterType::ShipCapacity};
    for (std::size_t i = 0; i < 3; ++i) {
        auto presenter = std::make_unique<PlanetUpgradePresenter>(
            playerPocketService, types[i], *_parts.upgradeViews[i], abilityService, boostService,
            taskService, tutorialService, soundService);
        _parts.upgradeViews[i]->SetPresenter(*presenter);
        // The map takes ownership. Moving the unique_ptr does not move the presenter itself, so
        // the reference given to the row stays valid.
        _upgradePresenters[types[i]] = std::move(presenter);
    }
    ShowDetails(false);
}

void PlanetPanelView::SetPlanetValue(Entities::Planet& planet) {
    // Set first, because the two calls below read the planet from this field. The rows must also
    // be filled before the live values, which need each row's resource and share.
    _planet = &planet;
    for (auto& [type, presenter] : _upgradePresenters) {
        presenter->SetPlanet(planet);
    }
    SetResourceRows();
    UpdateLiveValues();
    const std::string icon = planet.Settings()->PlanetIcon;
    // Disabled before the request, so that a sprite delivered during the call is not hidden again
    // afterwards.
    _parts.planetIcon->SetEnabled(false);
    _sprites(icon, [this, icon](const Engine::Sprite& sprite) {
        // The sprite may come after the page has moved to another planet; it is then used only if
        // that planet has the same icon.
        if (_planet != nullptr && _planet->Settings()->PlanetIcon == icon) {
            _parts.planetIcon->SetSprite(sprite);
            _parts.planetIcon->SetEnabled(true);
        }
    });
    ShowDetails(true);
}

void PlanetPanelView::OnEnable() {
    if (_planet == nullptr) {
        if (Entities::Planet* first = _firstPlanet()) {
            SetPlanetValue(*first);
        }
    }
}

void PlanetPanelView::Update() {
    if (_planet == nullptr) {
        return;
    }
    UpdateLiveValues();
    for (auto& [type, presenter] : _upgradePresenters) {
        presenter->UpdateAffordability();
    }
}

void PlanetPanelView::SetResourceRows() {
    const auto& resources = _planet->Settings()->Resources;
    int64_t weights = 0;
    for (const auto& resource : resources) {
        weights += resource.Weight;
    }
    // With no resources n is 0, so all rows are hidden and the division below is not reached. A
    // single resource gets 100 without dividing.
    const std::size_t n = std::min<std::size_t>(resources.size(), _parts.stats.size());
    int32_t given = 0;
    for (std::size_t i = 0; i < _parts.stats.size(); ++i) {
        PlanetStatRowView& row = *_parts.stats[i];
        if (i >= n) {
            row.GetGameObject().SetActive(false);
            continue;
        }
        // Every share but the last is rounded down; the last takes what is left of 100.
        const int32_t share =
            i + 1 == n ? 100 - given
                       : static_cast<int32_t>(std::floor(static_cast<float>(resources[i].Weight) /
                                                         static_cast<float>(weights) * 100.0f));
        // Weights 5, 3 and 1 sum to 9: the first two shares are 55 and 33, given is 88, and the
        // last row shows 12, where rounding down would give 11 and a total of 99.
        given += share;
        row.SetConstantFields(resources[i].Id, share);
        row.GetGameObject().SetActive(true);
    }
}

void PlanetPanelView::UpdateLiveValues() {
    const float multiplier = _abilityService->MiningRateMultiplier() *
                             _boostService->MiningBoost() *
                             _boostService->GetPlanetBoost(_planet->Id());
    // This rate is for the whole planet; each row multiplies it by its own share.
    const float rate =
        Data::PlanetUtils::GetMiningCount(1.0f, _planet->MineSpeedLevel(), multiplier);
    for (PlanetStatRowView* row : _parts.stats) {
        // A row hidden for this planet may still hold the resource of an earlier one, so having an
        // id is not enough.
        if (row->ResourceId().has_value() && row->GetGameObject().ActiveSelf()) {
            const double held = _planet->PlanetPocket().GetResourceValue(*row->ResourceId());
            row->UpdateParameters(rate, Data::FloorToIntSaturated(held));
        }
    }
}

void PlanetPanelView::ShowDetails(bool hasPlanet) {
    _parts.details->SetActive(hasPlanet);
    _parts.hint->SetActive(!hasPlanet);
}

}  // namespace Views
