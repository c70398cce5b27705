// Bench: assigning and switching recipes with refunds, paying per cycle, and the cycles of a
// long span settled together.
#include "entities/Bench.h"

#include <algorithm>
#include <string>

#include "core/Log.h"
#include "entities/CycleLedger.h"
#include "services/AbilityService.h"
#include "services/BoostService.h"
#include "services/PlayerPocketService.h"
#include "services/RecipeService.h"
#include "settings/RecipeSettings.h"

namespace Entities {

Bench::Bench(std::int32_t benchId, std::int32_t currentId) : _benchId(benchId), _id(currentId) {}

void Bench::SetSettings(Services::PlayerPocketService& playerPocketService,
                        Services::RecipeService& recipeService,
                        Services::AbilityService& abilityService,
                        Services::BoostService& boostService) {
    _playerPocketService = &playerPocketService;
    _recipeService = &recipeService;
    _abilityService = &abilityService;
    _boostService = &boostService;
    if (_recipeSettings == nullptr && _recipeId != NO_RECIPE) {
        ResolveRecipe();
    }
}

void Bench::SetRecipe(std::int32_t recipeId, bool isStarted) {
    if (recipeId == _recipeId) {
        return;
    }
    _recipeId = recipeId;
    _isStarted = isStarted;
    FreePocketResources();
    _secondsPassed = 0.0f;
    _recipeSettings = nullptr;
    if (recipeId >= 0) {
        ResolveRecipe();
    }
    WasUpdated.Raise();
}

void Bench::UpdatedStartStop(bool isStarted) {
    _isStarted = isStarted;
    FreePocketResources();
    _secondsPassed = 0.0f;
}

void Bench::UpdateInSecond(float seconds) {
    if (_recipeId < 0 || !_isStarted || _playerPocketService == nullptr) {
        return;
    }
    if (_recipeSettings == nullptr) {
        ResolveRecipe();
        if (_recipeSettings == nullptr) {
            return;  // a recipe the configuration no longer has: the bench stays idle
        }
    }
    if (!_frozenResources.Items().empty() || TryFreezeResources()) {
        CheckIfTimePassed(seconds);
    } else {
        _secondsPassed = 0.0f;
    }
}

float Bench::GetFullTime() const {
    if (_recipeSettings == nullptr || _abilityService == nullptr || _boostService == nullptr) {
        return 0.0f;
    }
    return CycleSeconds(_recipeSettings->Time, _benchId, *_abilityService, *_boostService);
}

float Bench::CycleSeconds(std::int32_t recipeTime, std::int32_t benchId,
                          const Services::AbilityService& abilityService,
                          const Services::BoostService& boostService) {
    const float multiplier =
        benchId == 0 ? abilityService.WorkshopMultiplier() : abilityService.RecyclingMultiplier();
    return static_cast<float>(recipeTime) * multiplier / boostService.CraftBoost();
}

float Bench::Progress() const {
    const float progress = _secondsPassed / GetFullTime();
    if (!(progress > 0.0f)) {
        return 0.0f;  // also a cycle of no length, which has no progress to show
    }
    return std::min(progress, 1.0f);
}

bool Bench::TryFreezeResources() {
    if (!_playerPocketService->TryBuy(_recipeSettings->Demands)) {
        return false;
    }
    FreezeDemands();
    return true;
}

void Bench::FreezeDemands() {
    for (const Data::ResourceDemand& demand : _recipeSettings->Demands) {
        _frozenResources.AddResource(demand.Id, static_cast<double>(demand.Value));
    }
}

void Bench::CheckIfTimePassed(float seconds) {
    _secondsPassed += seconds;
    const float full = GetFullTime();
    _recipeService->Log().Debug("_secondsPassed {} {} {}", _secondsPassed, full,
                                _recipeSettings->Time);
    if (!(full > 0.0f)) {
        // A cycle of no length would complete without end: one per update at most.
        if (_secondsPassed > 0.0f) {
            _secondsPassed = 0.0f;
            TransferResourcesToPlayer();
            TryFreezeResources();
        }
        return;
    }
    if (_secondsPassed > full) {
        SettleCycles(full);
    }
}

void Bench::SettleCycles(float full) {
    // The same steps as completing and paying cycle after cycle, on local holdings: the time
    // is taken off one cycle at a time (in single precision, as each cycle would), and the
    // wallet hears of each changed resource once instead of once per cycle.
    CycleLedger ledger(*_playerPocketService, *_recipeSettings);
    std::int64_t completed = 0;
    bool paid = true;
    while (_secondsPassed > full) {
        _secondsPassed -= full;
        ++completed;
        ledger.CreditProduct(PRODUCT_PER_CYCLE);
        if (!ledger.TryPay()) {
            _secondsPassed = 0.0f;
            paid = false;
            break;
        }
    }
    _frozenResources.Clear();  // the inputs of the completed cycles are consumed
    ledger.Settle(*_playerPocketService, static_cast<float>(completed) * PRODUCT_PER_CYCLE);
    if (paid) {
        FreezeDemands();
    }
}

void Bench::TransferResourcesToPlayer() {
    _playerPocketService->AddResource(_recipeSettings->ResultResourceId, PRODUCT_PER_CYCLE);
    _frozenResources.Clear();
}

void Bench::FreePocketResources() {
    if (_playerPocketService == nullptr) {
        return;  // not bound yet: the paid inputs stay until they can be refunded
    }
    for (const auto& [id, amount] : _frozenResources.Items()) {
        _playerPocketService->AddResource(id, static_cast<float>(amount));
    }
    _frozenResources.Clear();
}

Bench::StoredMembers Bench::GetStoredMembers() const {
    return StoredMembers{_benchId,       _id,       _recipeId, _frozenResources.Items(),
                         _secondsPassed, _isStarted};
}

void Bench::RestoreStoredMembers(StoredMembers stored) {
    _benchId = stored.BenchId;
    _id = stored.Id;
    _recipeId = stored.RecipeId;
    _frozenResources.Restore(std::move(stored.FrozenResources));
    _secondsPassed = stored.SecondsPassed;
    _isStarted = stored.IsStarted;
    _recipeSettings = nullptr;
}

void Bench::ResolveRecipe() {
    if (_recipeService != nullptr) {
        _recipeSettings = _recipeService->GetRecipe(_benchId, _recipeId);
    }
}

}  // namespace Entities
