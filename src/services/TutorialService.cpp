// The tutorial's step, its transitions and rewards.
#include "services/TutorialService.h"

#include "entities/GlobalSave.h"
#include "services/AbilityService.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "settings/AbilityIds.h"
#include "settings/SettingsService.h"
#include "settings/StaticNames.h"

namespace Services {

// Moves one saved tutorial step forward and pays for it. Reports of the player's actions, an added
// ability or the end of a delayed call lead to SetTutorialStep, which stores the new step and
// raises OnNextTutorialStep with an amount; the subscription made here passes that amount to the
// wallet through PayReward. The step itself lives in the save record, so without a record nothing
// moves.
TutorialService::TutorialService(PlayerSavesService& savesService,
                                 PlayerPocketService& playerPocketService,
                                 const Settings::SettingsService& settingsService,
                                 IWindowCloser& windows, AbilityService& abilityService,
                                 IDelayedCalls& delayedCalls)
    : _savesService(savesService),
      _playerPocketService(playerPocketService),
      _settingsService(settingsService),
      _windows(windows),
      _abilityService(abilityService),
      _delayedCalls(delayedCalls) {
    // The key is the step being left, so a step that is jumped over pays nothing: going from 1
    // straight to 3 pays 100 once, not twice.
    _softReward.Set(TutorialSteps::BUY_FIRST_PLANET, STEP_REWARD);
    _softReward.Set(TutorialSteps::UPGRADE_PLANET, STEP_REWARD);
    _softReward.Set(TutorialSteps::SELL_RESOURCES, STEP_REWARD);
    _softReward.Set(TutorialSteps::CLAIM_TASK_REWARD, STEP_REWARD);
    _saveLoadedSubscription = _savesService.OnSaveLoaded.Subscribe([this] { UpdateParameters(); });
    _rewardSubscription =
        OnNextTutorialStep.Subscribe([this](int32_t softCount) { PayReward(softCount); });
    _abilitySubscription =
        _abilityService.OnAddedAbility.Subscribe([this](int32_t id) { AbilityAddedHandler(id); });
}

int32_t TutorialService::TutorialStep() const {
    const Entities::GlobalSave* save = _savesService.GlobalSave();
    return save != nullptr ? save->TutorialStep : TutorialSteps::SHIP_ARRIVAL;
}

const Settings::TutorialSettings& TutorialService::Config() const {
    return _settingsService.TutorialConfig();
}

void TutorialService::SetTutorialStep(int32_t stepValue) {
    Entities::GlobalSave* save = _savesService.GlobalSave();
    // Repeated and late reports stop here, so callers need not check the step first: a sale at
    // step 4 asks for 4 again and pays nothing.
    if (save == nullptr || stepValue <= save->TutorialStep) {
        return;
    }
    // Looked up before the step is overwritten, since the key is the old step. The new step is
    // stored before the event, so listeners that read TutorialStep get the new value.
    const int32_t* reward = _softReward.TryGet(save->TutorialStep);
    save->TutorialStep = stepValue;
    OnNextTutorialStep.Raise(reward != nullptr ? *reward : 0);
}

void TutorialService::ShowWrapEffect() {
    if (_wrapEffectPending) {
        return;  // the step already rises when the first timer ends
    }
    _wrapEffectPending = true;
    _wrapEffectTimer = _delayedCalls.CallAfter(WRAP_EFFECT_DELAY, [this] {
        // Cleared so that a later call can start a timer again; once the step is 1 or more, that
        // timer changes nothing.
        _wrapEffectPending = false;
        SetTutorialStep(TutorialSteps::BUY_FIRST_PLANET);
    });
}

void TutorialService::UpgradePlanet() {
    SetTutorialStep(TutorialSteps::SELL_RESOURCES);
    _playerPocketService.AddResource(Settings::StaticNames::Wood, UPGRADE_WOOD);
}

void TutorialService::SellResources() {
    SetTutorialStep(TutorialSteps::BUY_SECOND_PLANET);
}

void TutorialService::GetTaskReward() {
    // Tested before the step moves: after the call below it is no longer 5, and the windows would
    // stay open.
    if (TutorialStep() == LAST_GUIDED_STEP) {
        _windows.CloseWindow();
    }
    SetTutorialStep(TutorialSteps::RESEARCH_WORKSHOP);
}

void TutorialService::ClickBenchButton() {
    const int32_t step = TutorialStep();
    if (step == TutorialSteps::OPEN_WORKSHOP_PANEL) {
        SetTutorialStep(TutorialSteps::RESEARCH_RECYCLING);
    } else if (step == TutorialSteps::OPEN_RECYCLING_PANEL) {
        SetTutorialStep(TutorialSteps::LEAVE_WORKSHOP_TAB);
    }
}

void TutorialService::HalfStep() {
    const Settings::SingleTutorialSettings* step = Config().FindStep(TutorialStep());
    if (step != nullptr && step->HasSecondText) {
        OnTutorialHalfStep.Raise();
    }
}

void TutorialService::PayReward(int32_t softCount) {
    _playerPocketService.AddResource(Settings::StaticNames::Soft, static_cast<float>(softCount));
}

void TutorialService::AbilityAddedHandler(int32_t id) {
    // The order of the two abilities does not matter: with recycling first the step goes to 9, and
    // the later request for 7 is ignored.
    if (id == Settings::AbilityIds::OPENS_WORKSHOP_BENCHES) {
        OpenFirstBench();
    } else if (id == Settings::AbilityIds::OPENS_RECYCLING_BENCHES) {
        OpenSecondBench();
    }
}

void TutorialService::UpdateParameters() {
    // Not the event of a step change, so loading a record pays no reward.
    OnTutorialStepUpdated.Raise();
}

void TutorialService::Dispose() {
    _saveLoadedSubscription.Reset();
    _rewardSubscription.Reset();
    _abilitySubscription.Reset();
    _wrapEffectTimer.Reset();
}

}  // namespace Services
