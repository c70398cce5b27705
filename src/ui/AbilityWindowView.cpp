// AbilityWindowView: the window of one project.
#include "ui/AbilityWindowView.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/AbilityService.h"
#include "services/SoundService.h"
#include "settings/Ability.h"
#include "ui/AbilityView.h"
#include "ui/ResourceDemandView.h"

namespace Views {

// Fills a window for one chosen project and keeps it in step with the game while it is shown.
// SetAbility stores the project and UpdateParameters draws it, at once if the window is open and
// otherwise from OnEnable. Update compares the drawn state with the ability service and redraws
// when they differ. The services come from Init, not from the constructor, so Init has to run
// before a project is shown.
AbilityWindowView::AbilityWindowView(Parts parts, SpriteSource sprites)
    : _parts(parts), _sprites(std::move(sprites)) {
    if (_parts.icon == nullptr || _parts.headerLabel == nullptr ||
        _parts.descriptionLabel == nullptr || _parts.reachedPanel == nullptr ||
        _parts.researchPanel == nullptr || _parts.researchButton == nullptr ||
        _parts.lockedHint == nullptr || !_sprites) {
        throw std::invalid_argument("AbilityWindowView: a part is missing");
    }
}

void AbilityWindowView::Init(Services::AbilityService& abilityService,
                             Services::SoundService& soundService) {
    _abilityService = &abilityService;
    _soundService = &soundService;
    // Emptied first, so the list holds only the rows found by this call.
    _demands.clear();
    GetGameObject().GetComponentsInChildren(_demands, true);
    Close();
}

void AbilityWindowView::SetAbility(AbilityView& ability) {
    _ability = &ability;
    if (IsOpen()) {
        UpdateParameters();
    }
}

void AbilityWindowView::OnEnable() {
    UpdateParameters();
}

void AbilityWindowView::UpdateParameters() {
    // OnEnable can come before a project is chosen; the window then keeps its content as it is.
    if (_ability == nullptr || _abilityService == nullptr) {
        return;
    }
    const Settings::Ability& settings = _ability->CurrentSettings();
    _parts.headerLabel->SetText(settings.Name);
    _parts.descriptionLabel->SetText(settings.Description);
    _parts.icon->SetEnabled(false);
    const AbilityView* shown = _ability;
    _sprites(settings.Sprite, [this, shown](const Engine::Sprite& sprite) {
        // The sprite may arrive after another project was chosen; a late one is dropped.
        if (_ability == shown) {
            _parts.icon->SetSprite(sprite);
            _parts.icon->SetEnabled(true);
        }
    });
    const bool researched = _abilityService->HasAbility(_ability->Id());
    _parts.reachedPanel->SetActive(researched);
    _parts.researchPanel->SetActive(!researched);
    if (!researched) {
        UpdateDemandRows();
        _parts.researchButton->SetActive(_ability->CanBuy());
        _parts.lockedHint->SetActive(!_ability->IsAvailable());
    }
}

void AbilityWindowView::Update() {
    if (_ability == nullptr) {
        return;
    }
    // The reached panel's state stands for the last drawn result, so a difference from the service
    // means the drawing is out of date.
    if (_abilityService->HasAbility(_ability->Id()) != _parts.reachedPanel->ActiveSelf()) {
        UpdateParameters();  // researched meanwhile by another part of the game
    } else if (!_parts.reachedPanel->ActiveSelf()) {
        _parts.researchButton->SetActive(_ability->CanBuy());
    }
}

void AbilityWindowView::UpdateDemandRows() {
    const std::vector<Data::ResourceDemand>& price = _ability->CurrentSettings().Price;
    // Rows are reused, not created: with 4 rows and 2 prices, rows 0 and 1 are filled and rows 2
    // and 3 hidden.
    for (std::size_t i = 0; i < _demands.size(); ++i) {
        ResourceDemandView& row = *_demands[i];
        if (i < price.size()) {
            row.SetResource(price[i].Id, price[i].Value);
            row.GetGameObject().SetActive(true);
        } else {
            row.GetGameObject().SetActive(false);
        }
    }
}

void AbilityWindowView::OnResearchButtonClicked() {
    if (_ability == nullptr) {
        return;
    }
    if (_abilityService->TryBuyAbility(_ability->Id())) {
        _soundService->PlayAbilitySound();
    }
    // Runs after a refusal too, so the button and the hint match the current state.
    UpdateParameters();
}

}  // namespace Views
