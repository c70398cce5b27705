// Recipes of the two bench kinds: which are unlocked (one after another, in weight order),
// unlocking for "Soft", and carrying out the player's choice of a recipe for a bench.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Event.h"

namespace Core {
class Log;
}
namespace Settings {
class SettingsService;
struct RecipeSettings;
}  // namespace Settings
namespace Entities {
class Bench;
}

namespace Services {

class PlayerSavesService;
class PlayerPocketService;

class RecipeService {
public:
    // `log` carries the benches' per-update debug line.
    RecipeService(PlayerSavesService& savesService,
                  const Settings::SettingsService& settingsService,
                  PlayerPocketService& playerPocketService, Core::Log& log);
    RecipeService(const RecipeService&) = delete;
    RecipeService& operator=(const RecipeService&) = delete;

    // The unlocked recipe ids of kind `benchId` in unlock order; `nextRecipeIndex` is the id
    // of the next one to unlock, or -1 when all are unlocked (or the last unlocked id is not
    // in the list, which then lists every recipe).
    std::vector<std::int32_t> GetOpenedRecipes(std::int32_t benchId,
                                               std::int32_t& nextRecipeIndex) const;
    // Recipe `index` of kind `benchId` (0 workshop, any other value recycling); null when
    // the configuration has no such recipe.
    const Settings::RecipeSettings* GetRecipe(std::int32_t benchId, std::int32_t index) const;
    void SetCurrentBench(Entities::Bench* bench) { _currentBench = bench; }
    Entities::Bench* CurrentBench() const { return _currentBench; }

    // The player tapped `current`: a locked recipe is bought for its "Soft" price, unlocked
    // and started on the current bench (if the wallet refuses, nothing changes); an unlocked
    // one is started on it and `canClose` is set.
    void Interact(std::int32_t bench, const Settings::RecipeSettings& current, bool isLocked,
                  bool& canClose);
    // Records `recipe` as the kind's last unlocked recipe and raises OnRecipeUnlocked.
    void Unlock(std::int32_t bench, std::int32_t recipe);

    Core::Log& Log() const { return _log; }

    Core::Event<std::int32_t, std::int32_t> OnRecipeUnlocked;  // kind, recipe id

private:
    PlayerSavesService& _savesService;
    const Settings::SettingsService& _settingsService;
    PlayerPocketService& _playerPocketService;
    Core::Log& _log;
    Entities::Bench* _currentBench = nullptr;
};

}  // namespace Services
