// RecipeBlockView: the inputs and output of a recipe, with live counts.
#include "ui/RecipeBlockView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/GameObject.h"
#include "services/PlayerPocketService.h"
#include "settings/SettingsService.h"
#include "ui/RecipeItemView.h"

namespace Views {

// Fills a strip of item slots from one recipe and, when asked, keeps their counts in step with the
// wallet. SetRecipe looks the recipe up, fills and shows the slots in use and hides the rest;
// Update then rewrites the counts each frame. Init must run before a recipe is set, since it
// supplies the settings and the wallet and prepares each slot.
RecipeBlockView::RecipeBlockView(Parts parts) : _parts(parts) {
    const bool missing =
        std::any_of(_parts.recipeViews.begin(), _parts.recipeViews.end(),
                    [](const RecipeItemView* view) { return view == nullptr; }) ||
        std::any_of(_parts.arrows.begin(), _parts.arrows.end(),
                    [](const Engine::GameObject* arrow) { return arrow == nullptr; });
    if (missing) {
        throw std::invalid_argument("RecipeBlockView: a part is missing");
    }
}

void RecipeBlockView::Init(const Settings::SettingsService& settingsService,
                           Services::PlayerPocketService& playerPocketService) {
    _settingsService = &settingsService;
    _playerPocketService = &playerPocketService;
    for (RecipeItemView* item : _parts.recipeViews) {
        item->Init(settingsService);
    }
}

void RecipeBlockView::SetRecipe(int32_t benchIndex, int32_t recipeIndex, bool needUpdate) {
    _recipe =
        recipeIndex < 0 ? nullptr : _settingsService->Recipes().FindRecipe(benchIndex, recipeIndex);
    // Live counts need a recipe, so Update can use the recipe pointer without testing it again.
    _needUpdate = needUpdate && _recipe != nullptr;
    for (std::size_t i = 0; i < INPUT_SLOTS; ++i) {
        // A recipe with two inputs fills slots 0 and 1 and hides slot 2 with its arrow. A hidden
        // slot keeps its former item, which does no harm while it is transparent.
        const bool used = _recipe != nullptr && i < _recipe->Demands.size();
        if (used) {
            const Data::ResourceDemand& demand = _recipe->Demands[i];
            _parts.recipeViews[i]->SetItem(true, demand.Value, demand.Id);
        }
        _parts.recipeViews[i]->UpdateVisibility(used);
        _parts.arrows[i]->SetActive(used);
    }
    // The output sits at index 3 however many inputs there are, so the slots between may be blank.
    RecipeItemView& output = *_parts.recipeViews[INPUT_SLOTS];
    if (_recipe != nullptr) {
        output.SetItem(false, 1, _recipe->ResultResourceId);
    }
    output.UpdateVisibility(_recipe != nullptr);
    // SetItem has just written the needed amount alone; with live counts on, this replaces it with
    // held and needed.
    Update();  // live counts right away, not a frame late
}

void RecipeBlockView::Update() {
    if (!_needUpdate) {
        return;
    }
    // Caps the loop at the slots there are, in case a recipe lists more inputs than the strip can
    // draw.
    const std::size_t inputs = std::min(_recipe->Demands.size(), INPUT_SLOTS);
    for (std::size_t i = 0; i < inputs; ++i) {
        const Data::ResourceDemand& demand = _recipe->Demands[i];
        _parts.recipeViews[i]->UpdateCount(true, Held(demand.Id), demand.Value);
    }
    _parts.recipeViews[INPUT_SLOTS]->UpdateCount(false, Held(_recipe->ResultResourceId), 1);
}

int32_t RecipeBlockView::Held(const std::string& id) const {
    constexpr double MOST = std::numeric_limits<int32_t>::max();
    // Floors and clamps while still a double, so the cast stays in range: 12.9 gives 12, -0.5
    // gives 0, and 3000000000 gives 2147483647.
    return static_cast<int32_t>(
        std::clamp(std::floor(_playerPocketService->GetResource(id)), 0.0, MOST));
}

}  // namespace Views
