// One crafting bench (a workshop or a recycling bench): with a recipe and started, it pays the
// recipe's inputs from the wallet, waits the recipe's duration, credits one unit of the
// product and pays again, for as long as the player can pay.
#pragma once

#include <cstdint>

#include "core/Event.h"
#include "core/IUpdatableEntity.h"
#include "data/Pocket.h"

namespace Settings {
struct RecipeSettings;
}
namespace Services {
class PlayerPocketService;
class RecipeService;
class AbilityService;
class BoostService;
}  // namespace Services

namespace Entities {

class Bench final : public Core::IUpdatableEntity {
public:
    static constexpr std::int32_t NO_RECIPE = -1;
    static constexpr float PRODUCT_PER_CYCLE = 1.0f;  // units of the product a cycle credits

    // The stored members, in the save record's order (the pocket as its items).
    struct StoredMembers {
        std::int32_t BenchId = 0;
        std::int32_t Id = 0;
        std::int32_t RecipeId = NO_RECIPE;
        Data::Pocket::ItemMap FrozenResources;
        float SecondsPassed = 0.0f;
        bool IsStarted = false;
    };

    // Kind (0 workshop, any other value recycling) and slot; no recipe, stopped.
    Bench(std::int32_t benchId, std::int32_t currentId);
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Binds the services and resolves the assigned recipe if it is not resolved yet. The
    // boost service shortens the cycle while the crafting boost runs.
    void SetSettings(Services::PlayerPocketService& playerPocketService,
                     Services::RecipeService& recipeService,
                     Services::AbilityService& abilityService,
                     Services::BoostService& boostService);
    // Assigns a recipe (or none with -1), refunding the paid inputs and restarting the cycle;
    // assigning the recipe it already has changes nothing, not even the start flag.
    void SetRecipe(std::int32_t recipeId, bool isStarted);
    // The start/stop switch: refunds the paid inputs and restarts the cycle either way.
    void UpdatedStartStop(bool isStarted);

    // Pays for a cycle if none is paid, then advances it; a long span crafts as much as time
    // and stock allow, every cycle it completes settled in one calculation.
    void UpdateInSecond(float seconds) override;

    // The seconds one cycle lasts: the recipe's time x the kind's ability multiplier
    // / the crafting boost factor, in single precision; 0 without a recipe.
    float GetFullTime() const;
    // The same for a recipe of `recipeTime` seconds on a bench of kind `benchId`: what the
    // recipe window shows, so it never shows a time the bench does not keep.
    static float CycleSeconds(std::int32_t recipeTime, std::int32_t benchId,
                              const Services::AbilityService& abilityService,
                              const Services::BoostService& boostService);
    float Progress() const;  // SecondsPassed / GetFullTime(), within [0, 1]
    bool HasRecipe() const { return _recipeId >= 0; }

    // The steps of an update.
    bool TryFreezeResources();  // buys the inputs of one cycle into the frozen pocket
    void CheckIfTimePassed(float seconds);
    void TransferResourcesToPlayer();  // one unit of the product; the inputs are consumed
    void FreePocketResources();        // refunds the frozen inputs to the player

    std::int32_t BenchId() const { return _benchId; }
    std::int32_t Id() const { return _id; }
    std::int32_t RecipeId() const { return _recipeId; }
    const Data::Pocket& FrozenResources() const { return _frozenResources; }
    float SecondsPassed() const { return _secondsPassed; }
    bool IsStarted() const { return _isStarted; }
    // The assigned recipe's configuration; null without one (or before binding).
    const Settings::RecipeSettings* RecipeSettings() const { return _recipeSettings; }

    StoredMembers GetStoredMembers() const;
    // Puts back a loaded record's members; nothing is bound and no event is raised.
    void RestoreStoredMembers(StoredMembers stored);

    Core::Event<> WasUpdated;  // the assigned recipe changed; not saved

private:
    void ResolveRecipe();
    void FreezeDemands();  // the recipe's inputs into the frozen pocket, already bought
    // The cycles that complete within the time accumulated, each followed by the payment of
    // the next, settled at once: the product and the inputs end as cycle-by-cycle payment
    // would leave them, and each is announced once.
    void SettleCycles(float full);

    // Stored.
    std::int32_t _benchId;
    std::int32_t _id;
    std::int32_t _recipeId = NO_RECIPE;
    Data::Pocket _frozenResources;  // the inputs paid for the cycle in progress
    float _secondsPassed = 0.0f;
    bool _isStarted = false;

    // Bound at start, not stored.
    Services::PlayerPocketService* _playerPocketService = nullptr;
    Services::RecipeService* _recipeService = nullptr;
    const Settings::RecipeSettings* _recipeSettings = nullptr;
    Services::AbilityService* _abilityService = nullptr;
    Services::BoostService* _boostService = nullptr;
};

}  // namespace Entities
