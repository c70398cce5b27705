// RecipeDescriptionView: an entry of the recipe window.
#include "ui/RecipeDescriptionView.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "entities/Bench.h"
#include "services/PlayerPocketService.h"
#include "services/RecipeService.h"
#include "services/UIService.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"
#include "ui/InterfaceColors.h"
#include "ui/RecipeBlockView.h"
#include "ui/UiUtils.h"

namespace Views {

// Shows one recipe in either its unlocked or its locked look and hands taps to the recipe service.
// SetRecipe stores the choice and calls UpdatePanel, which looks up the settings, switches the
// look and fills in only the one shown. Update then keeps the locked price's colour in step with
// the wallet. Init must come before SetRecipe, because the panel uses the services without
// checking them.
RecipeDescriptionView::RecipeDescriptionView(Parts parts, SpriteSource sprites)
    : _parts(parts), _sprites(std::move(sprites)) {
    if (_parts.unlocked == nullptr || _parts.locked == nullptr ||
        _parts.unlockedHeader == nullptr || _parts.unlockedTime == nullptr ||
        _parts.unlockedBlock == nullptr || _parts.lockedHeader == nullptr ||
        _parts.lockedPrice == nullptr || _parts.lockedResourceImage == nullptr || !_sprites) {
        throw std::invalid_argument("RecipeDescriptionView: a part is missing");
    }
}

void RecipeDescriptionView::Init(Services::RecipeService& recipeService,
                                 const Settings::SettingsService& settingsService,
                                 Services::UIService& uiService,
                                 const Services::AbilityService& abilityService,
                                 const Services::BoostService& boostService,
                                 Services::PlayerPocketService& playerPocketService) {
    _recipeService = &recipeService;
    _settingsService = &settingsService;
    _uiService = &uiService;
    _abilityService = &abilityService;
    _boostService = &boostService;
    _playerPocketService = &playerPocketService;
    // The strip inside the unlocked look has its own Init, which has to run before SetupUnlocked
    // gives it a recipe.
    _parts.unlockedBlock->Init(settingsService, playerPocketService);
}

void RecipeDescriptionView::SetRecipe(int32_t id, int32_t benchId, bool isLocked) {
    _currentRecipeId = id;
    _currentBenchId = benchId;
    _isLocked = isLocked;
    UpdatePanel();
}

void RecipeDescriptionView::UpdatePanel() {
    // When no recipe is found, both looks are switched off and the null pointer stays, which also
    // makes taps and Update do nothing.
    _currentRecipeSettings = _recipeService->GetRecipe(_currentBenchId, _currentRecipeId);
    _parts.unlocked->SetActive(_currentRecipeSettings != nullptr && !_isLocked);
    _parts.locked->SetActive(_currentRecipeSettings != nullptr && _isLocked);
    if (_currentRecipeSettings == nullptr) {
        return;
    }
    if (_isLocked) {
        SetupLocked();
    } else {
        SetupUnlocked();
    }
}

void RecipeDescriptionView::SetupUnlocked() {
    _parts.unlockedHeader->SetText(_currentRecipeSettings->ResultResourceId);
    // The bench's own cycle length, so the entry never promises a time the bench does not keep.
    const float seconds = Entities::Bench::CycleSeconds(
        _currentRecipeSettings->Time, _currentBenchId, *_abilityService, *_boostService);
    // Rounded up so that a part of a second still counts: 12.2 seconds is shown as 13, and 0.4 as
    // 1 rather than 0.
    _parts.unlockedTime->SetText(
        UIBasics::UiUtils::GetTime(static_cast<int32_t>(std::ceil(seconds))));
    // Live counts are off here, so the strip lists what a cycle needs and not what the player
    // holds.
    _parts.unlockedBlock->SetRecipe(_currentBenchId, _currentRecipeId, false);
}

void RecipeDescriptionView::SetupLocked() {
    const std::string id = _currentRecipeSettings->ResultResourceId;
    _parts.lockedHeader->SetText(id);
    _parts.lockedPrice->SetText(UIBasics::UiUtils::GetCountableValue(
        _currentRecipeSettings->RecipePrice, UIBasics::UiUtils::SOFT_ICON));
    // The previous recipe's picture is hidden first. It stays hidden if the resource is unknown,
    // and otherwise until the new sprite arrives.
    _parts.lockedResourceImage->SetEnabled(false);
    const Settings::Resource* resource = _settingsService->FindResource(id);
    if (resource == nullptr) {
        return;
    }
    // The number is copied into the callback because the member may have changed by the time the
    // sprite comes. If the entry was asked for recipe 2 and now shows 5, or has been unlocked, the
    // sprite for 2 is dropped.
    const int32_t recipeId = _currentRecipeId;
    _sprites(resource->Sprite, [this, recipeId](const Engine::Sprite& sprite) {
        if (_isLocked && _currentRecipeId == recipeId) {
            _parts.lockedResourceImage->SetSprite(sprite);
            _parts.lockedResourceImage->SetEnabled(true);
        }
    });
}

void RecipeDescriptionView::OnButtonClicked() {
    if (_currentRecipeSettings == nullptr) {
        return;
    }
    // Starts as false, so the window stays open unless Interact sets it. The locked flag goes
    // along so the service knows which look was tapped.
    bool canClose = false;
    _recipeService->Interact(_currentBenchId, *_currentRecipeSettings, _isLocked, canClose);
    if (canClose) {
        _uiService->CloseWindow();
    }
}

// Checked every frame, so the colour turns as soon as the wallet can or can't cover the price. An
// unlocked entry shows no price and skips the query.
void RecipeDescriptionView::Update() {
    if (!_isLocked || _currentRecipeSettings == nullptr) {
        return;
    }
    const bool affordable = _playerPocketService->CanBuy(
        Data::ResourceDemand{Settings::StaticNames::Soft, _currentRecipeSettings->RecipePrice});
    _parts.lockedPrice->SetColor(affordable ? InterfaceColors::PRICE
                                            : InterfaceColors::UNAFFORDABLE_PRICE);
}

}  // namespace Views
