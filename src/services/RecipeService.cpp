// RecipeService: the unlocked prefix of each kind's weight order, unlocking and choosing.
#include "services/RecipeService.h"

#include "entities/Bench.h"
#include "entities/GlobalSave.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"

namespace Services {

// Progress per bench kind is a single saved number, the id of the last unlocked recipe; the opened
// list is derived from it by walking that kind's sorted recipes. A tap on a locked recipe pays
// through the wallet, moves that number and then sets the recipe on the current bench. A tap on an
// unlocked one goes straight to the bench.
RecipeService::RecipeService(PlayerSavesService& savesService,
                             const Settings::SettingsService& settingsService,
                             PlayerPocketService& playerPocketService, Core::Log& log)
    : _savesService(savesService),
      _settingsService(settingsService),
      _playerPocketService(playerPocketService),
      _log(log) {}

std::vector<std::int32_t> RecipeService::GetOpenedRecipes(std::int32_t benchId,
                                                          std::int32_t& nextRecipeIndex) const {
    nextRecipeIndex = -1;
    const Settings::RecipeList& recipes = _settingsService.Recipes();
    const std::vector<const Settings::RecipeSettings*>& sorted =
        benchId == 0 ? recipes.SortedFirstBenchRecipes() : recipes.SortedSecondBenchRecipes();
    const Entities::GlobalSave* save = _savesService.GlobalSave();
    std::int32_t lastUnlocked = 0;
    if (save != nullptr) {
        lastUnlocked = benchId == 0 ? save->LastFirstBenchUnlockedRecepie
                                    : save->LastSecondBenchUnlockedRecepie;
    }

    std::vector<std::int32_t> opened;
    // The id is added before it is compared, so the last unlocked recipe is itself part of the
    // result. With sorted ids 4, 7, 9 and lastUnlocked 7 the result is 4, 7 and the next index is
    // 9; with lastUnlocked 9 all three are returned and the index stays -1.
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        opened.push_back(sorted[i]->Id);
        if (sorted[i]->Id == lastUnlocked) {
            if (i + 1 < sorted.size()) {
                nextRecipeIndex = sorted[i + 1]->Id;
            }
            break;
        }
    }
    return opened;
}

const Settings::RecipeSettings* RecipeService::GetRecipe(std::int32_t benchId,
                                                         std::int32_t index) const {
    return _settingsService.Recipes().FindRecipe(benchId, index);
}

void RecipeService::Interact(std::int32_t bench, const Settings::RecipeSettings& current,
                             bool isLocked, bool& canClose) {
    canClose = false;
    if (isLocked) {
        if (!_playerPocketService.TryBuy(
                Data::ResourceDemand{Settings::StaticNames::Soft, current.RecipePrice})) {
            return;
        }
        Unlock(bench, current.Id);
        if (_currentBench != nullptr) {
            _currentBench->SetRecipe(current.Id, true);
        }
        // canClose stays false after a purchase; only a call with isLocked false sets it.
        return;
    }
    if (_currentBench != nullptr) {
        _currentBench->SetRecipe(current.Id, true);
    }
    canClose = true;
}

void RecipeService::Unlock(std::int32_t bench, std::int32_t recipe) {
    Entities::GlobalSave* save = _savesService.GlobalSave();
    if (save == nullptr) {
        return;
    }
    // The stored id is replaced without comparing positions, and every recipe sorted before the
    // new one counts as opened from then on.
    if (bench == 0) {
        save->LastFirstBenchUnlockedRecepie = recipe;
    } else {
        save->LastSecondBenchUnlockedRecepie = recipe;
    }
    // Raised after the record is changed, so a listener that calls GetOpenedRecipes already gets
    // the new recipe.
    OnRecipeUnlocked.Raise(bench, recipe);
}

}  // namespace Services
