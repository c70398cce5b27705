// RecipesWindowView: the recipes of one bench kind.
#include "ui/RecipesWindowView.h"

#include <cmath>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "services/RecipeService.h"
#include "ui/RecipeDescriptionView.h"

namespace Views {

// Fills a fixed pool of entries from the recipe service and sizes the scrolled content to the
// entries in use. Init has to come before Show, because Show subscribes through the stored service
// pointer and reads the opened recipes from it. Show and the unlock handler both end in the
// parameterless UpdateValues, which rebuilds the whole list, and OnDisable drops the subscription
// that Show made.
RecipesWindowView::RecipesWindowView(Parts parts) : _parts(std::move(parts)) {
    if (_parts.header == nullptr || _parts.recipesRect == nullptr || _parts.scroll == nullptr) {
        throw std::invalid_argument("RecipesWindowView: a part is missing");
    }
    for (const RecipeDescriptionView* entry : _parts.recipeDescriptions) {
        if (entry == nullptr) {
            throw std::invalid_argument("RecipesWindowView: an entry is missing");
        }
    }
}

void RecipesWindowView::Init(Services::RecipeService& recipeService) {
    _recipeService = &recipeService;
}

void RecipesWindowView::Show(std::int32_t benchId) {
    _currentBenchId = benchId;
    _recipeUnlocked = _recipeService->OnRecipeUnlocked.Subscribe(
        [this](std::int32_t bench, std::int32_t recipe) { UpdateValues(bench, recipe); });
    WindowView::Show();  // first, so the entries are laid out at once
    UpdateValues();
    // Ends a scroll still in motion from an earlier look, which could otherwise carry the list
    // away from the position set next.
    _parts.scroll->StopMovement();
    _parts.scroll->SetVerticalNormalizedPosition(1.0f);
}

void RecipesWindowView::UpdateValues() {
    _parts.header->SetText(_currentBenchId == 0 ? "Workshop" : "Recycling");
    // Stays -1 unless the call below sets it, and -1 means there is no recipe to offer.
    std::int32_t next = -1;
    const std::vector<std::int32_t> opened =
        _recipeService->GetOpenedRecipes(_currentBenchId, next);
    std::size_t shown = 0;
    for (const std::int32_t id : opened) {
        if (shown == _parts.recipeDescriptions.size()) {
            break;
        }
        RecipeDescriptionView& entry = *_parts.recipeDescriptions[shown++];
        entry.GetGameObject().SetActive(true);
        entry.SetRecipe(id, _currentBenchId, false);
    }
    // The offered recipe takes the slot after the opened ones, so it is left out when they already
    // fill the pool.
    if (next != -1 && shown < _parts.recipeDescriptions.size()) {
        RecipeDescriptionView& entry = *_parts.recipeDescriptions[shown++];
        entry.GetGameObject().SetActive(true);
        entry.SetRecipe(next, _currentBenchId, true);
    }
    // An earlier fill may have used more entries than this one, so the rest are switched off.
    for (std::size_t i = shown; i < _parts.recipeDescriptions.size(); ++i) {
        _parts.recipeDescriptions[i]->GetGameObject().SetActive(false);
    }
    Engine::Vector2 size = _parts.recipesRect->SizeDelta();
    // Two entries share a row, so an odd one still needs a full row: 5 entries give ceil(2.5) = 3
    // rows, 1320 units high.
    size.y = std::ceil(static_cast<float>(shown) * 0.5f) * ENTRY_ROW_HEIGHT;
    _parts.recipesRect->SetSizeDelta(size);
    // Laid out now, not later, because Show sets the scroll position right after this.
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_parts.recipesRect);
}

// Both arguments are ignored: an unlock on another bench also just redraws the current one.
void RecipesWindowView::UpdateValues(std::int32_t, std::int32_t) {
    UpdateValues();
}

void RecipesWindowView::OnDisable() {
    _recipeUnlocked.Reset();
}

}  // namespace Views
