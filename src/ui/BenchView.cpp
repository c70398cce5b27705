// BenchView: one bench card, its offer and its buttons.
#include "ui/BenchView.h"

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

// Draws one bench slot as a usable bench, as an unlock offer or as hidden, and passes the card's
// clicks on to the bench and the services. SetPresenter binds a bench, and UpdateRecipe then picks
// the look, again on each bench change or unlock. Update refreshes progress and the price colour
// every frame, but only for a bound card that is not hidden. Init must come before SetPresenter,
// because UpdateRecipe uses the recipe service without a check.
BenchView::BenchView(Parts parts, SpriteSource sprites)
    : _parts(parts), _sprites(std::move(sprites)) {
    if (_parts.recipeBlockView == nullptr || _parts.noRecipe == nullptr ||
        _parts.progressLabel == nullptr || _parts.progressFill == nullptr ||
        _parts.blockingRecipeGO == nullptr || _parts.currentRecipeNameLabel == nullptr ||
        _parts.stopStartLabel == nullptr || _parts.buyRecipeNameLabel == nullptr ||
        _parts.priceLabel == nullptr || _parts.recipeImage == nullptr ||
        _parts.stopStartButton == nullptr || _parts.removeButton == nullptr || !_sprites) {
        throw std::invalid_argument("BenchView: a part is missing");
    }
}

void BenchView::Init(Services::RecipeService& recipeService, Services::UIService& uiService,
                     const Settings::SettingsService& settingsService,
                     Services::PlayerPocketService& playerPocketService) {
    _recipeService = &recipeService;
    _uiService = &uiService;
    _settingsService = &settingsService;
    _playerPocketService = &playerPocketService;
    _parts.recipeBlockView->Init(settingsService, playerPocketService);
    _recipeUnlocked = recipeService.OnRecipeUnlocked.Subscribe(
        [this](int32_t bench, int32_t recipe) { UpdateView(bench, recipe); });
}

void BenchView::SetPresenter(Entities::Bench& bench) {
    _presenter = &bench;
    _currentBenchId = bench.BenchId();
    // Kept in a single member, so binding again replaces the earlier subscription rather than
    // adding a second.
    _benchUpdated = bench.WasUpdated.Subscribe([this] { UpdateRecipe(); });
    UpdateRecipe();
}

void BenchView::ClearPresenter() {
    // Dropped before the bench is forgotten, because the handler, UpdateRecipe, uses _presenter
    // without a check.
    _benchUpdated.Reset();
    _presenter = nullptr;
    _isHidden = true;
}

// The arguments are ignored: any unlock can move the offer to another slot. Unlocks also reach
// cards without a bench, hence the check.
void BenchView::UpdateView(int32_t, int32_t) {
    if (_presenter != nullptr) {
        UpdateRecipe();
    }
}

void BenchView::UpdateRecipe() {
    _parts.recipeBlockView->SetRecipe(_presenter->BenchId(), _presenter->RecipeId(), true);
    int32_t next = -1;
    _recipeService->GetOpenedRecipes(_presenter->BenchId(), next);
    // Slots are compared with the next recipe to unlock. If next is 2, slots 0 and 1 are usable,
    // slot 2 carries the offer and slot 3 is hidden. If it stays -1, no slot is hidden.
    _isHidden = next != -1 && next < _presenter->Id();
    // A hidden card keeps its old texts; they are redrawn once UpdateRecipe finds it visible
    // again.
    if (_isHidden) {
        return;
    }
    const bool offered = next == _presenter->Id();
    _parts.blockingRecipeGO->SetActive(offered);
    if (offered) {
        FillInBuyBlock();
    } else if (const Settings::RecipeSettings* recipe = _presenter->RecipeSettings()) {
        _parts.currentRecipeNameLabel->SetText(recipe->ResultResourceId);
    }
    UpdateStopStartButton();
    UpdateDynamicParameters();
}

void BenchView::FillInBuyBlock() {
    // The slot's own id serves as the recipe id within the bench kind.
    _lockedRecipe = _recipeService->GetRecipe(_presenter->BenchId(), _presenter->Id());
    // With no recipe stored, OnRecipeBuyClicked does nothing as well.
    if (_lockedRecipe == nullptr) {
        _parts.blockingRecipeGO->SetActive(false);  // nothing to offer on this slot
        return;
    }
    const std::string id = _lockedRecipe->ResultResourceId;
    _parts.buyRecipeNameLabel->SetText(id);
    _parts.priceLabel->SetText(UIBasics::UiUtils::GetCountableValue(_lockedRecipe->RecipePrice,
                                                                    UIBasics::UiUtils::SOFT_ICON));
    _parts.recipeImage->SetEnabled(false);
    const Settings::Resource* resource = _settingsService->FindResource(id);
    // Name and price stay on show for an unknown resource; only the image remains off.
    if (resource == nullptr) {
        return;
    }
    _sprites(resource->Sprite, [this, id](const Engine::Sprite& sprite) {
        // The offer may have changed before the sprite arrived, so the current one is compared by
        // its output.
        if (_lockedRecipe != nullptr && _lockedRecipe->ResultResourceId == id) {
            _parts.recipeImage->SetSprite(sprite);
            _parts.recipeImage->SetEnabled(true);
        }
    });
}

void BenchView::UpdateDynamicParameters() {
    const bool hasRecipe = _presenter->HasRecipe();
    _parts.recipeBlockView->GetGameObject().SetActive(hasRecipe);
    _parts.currentRecipeNameLabel->GetGameObject().SetActive(hasRecipe);
    _parts.stopStartButton->SetActive(hasRecipe);
    _parts.removeButton->SetActive(hasRecipe);
    _parts.noRecipe->SetActive(!hasRecipe);
    if (hasRecipe) {
        // Re-arms the no-recipe branch, which then writes "OFF" and the empty bar once instead of
        // every frame.
        _wasUpdated = false;
        const float progress = _presenter->Progress();
        std::string text = UIBasics::UiUtils::GetPercentText(progress);
        text += "%";
        _parts.progressLabel->SetText(text);
        _parts.progressFill->SetFillAmount(progress);
    } else if (!_wasUpdated) {
        _wasUpdated = true;
        _parts.progressLabel->SetText("OFF");
        _parts.progressFill->SetFillAmount(0.0f);
    }
}

void BenchView::UpdateStopStartButton() {
    _parts.stopStartLabel->SetText(IsStarted() ? "Stop" : "Start");
}

void BenchView::OnRecipeButtonClicked() {
    if (_presenter == nullptr) {
        return;
    }
    // The bench is set before the window opens, so the recipe service already knows which bench
    // the choice is for.
    _recipeService->SetCurrentBench(_presenter);
    _uiService->ShowRecipesWindow(_presenter->BenchId());
}

void BenchView::OnRecipeBuyClicked() {
    if (_presenter == nullptr || _lockedRecipe == nullptr) {
        return;
    }
    _recipeService->SetCurrentBench(_presenter);
    bool canClose = false;
    // The card is not redrawn here; an announced unlock does that through UpdateView.
    _recipeService->Interact(_presenter->BenchId(), *_lockedRecipe, true, canClose);
}

void BenchView::OnStopStartButtonClick() {
    if (_presenter == nullptr) {
        return;
    }
    _presenter->UpdatedStartStop(!_presenter->IsStarted());
    // The label is read back from the bench, so it shows the state the bench really took.
    UpdateStopStartButton();
}

void BenchView::FreeRecipe() {
    if (_presenter != nullptr) {
        // Needs no redraw of its own: Update reads HasRecipe every frame and switches to the
        // no-recipe look.
        _presenter->SetRecipe(Entities::Bench::NO_RECIPE, true);
    }
}

bool BenchView::IsStarted() const {
    return _presenter != nullptr && _presenter->IsStarted();
}

void BenchView::OnDisable() {
    _benchUpdated.Reset();  // the page binds the card again when it is next shown
}

void BenchView::Update() {
    if (_isHidden || _presenter == nullptr) {
        return;
    }
    UpdateDynamicParameters();
    // _lockedRecipe keeps its last value after the offer is gone, so the offer must also be on
    // show. The wallet can change at any time, which is why the colour is chosen every frame.
    if (_lockedRecipe != nullptr && _parts.blockingRecipeGO->ActiveSelf()) {
        const bool affordable = _playerPocketService->CanBuy(
            Data::ResourceDemand{Settings::StaticNames::Soft, _lockedRecipe->RecipePrice});
        _parts.priceLabel->SetColor(affordable ? InterfaceColors::PRICE
                                               : InterfaceColors::UNAFFORDABLE_PRICE);
    }
}

}  // namespace Views
