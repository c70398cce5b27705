// The tutorial: one saved step that only grows, moved by the player's reported actions, with
// a small "Soft" reward for leaving some steps and an announcement after every change.
#pragma once

#include <cstdint>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "core/Subscription.h"
#include "services/IDelayedCalls.h"
#include "services/IWindowCloser.h"
#include "services/TutorialSteps.h"

namespace Settings {
class SettingsService;
class TutorialSettings;
}  // namespace Settings

namespace Services {

class PlayerSavesService;
class PlayerPocketService;
class AbilityService;

class TutorialService {
public:
    static constexpr int32_t LAST_GUIDED_STEP =
        TutorialSteps::CLAIM_TASK_REWARD;             // complete above it
    static constexpr float WRAP_EFFECT_DELAY = 2.0f;  // seconds after the ship's arrival
    static constexpr float UPGRADE_WOOD = 5.0f;       // "Wood" given for every planet upgrade
    static constexpr int32_t STEP_REWARD = 100;       // "Soft" for leaving steps 1, 2, 3 and 5

    // Follows the save service's OnSaveLoaded, its own OnNextTutorialStep (to pay rewards,
    // before any other listener) and the ability service's OnAddedAbility, in that order.
    // `windows` closes every window at step 5; `delayedCalls` times the wrap effect.
    TutorialService(PlayerSavesService& savesService, PlayerPocketService& playerPocketService,
                    const Settings::SettingsService& settingsService, IWindowCloser& windows,
                    AbilityService& abilityService, IDelayedCalls& delayedCalls);
    TutorialService(const TutorialService&) = delete;
    TutorialService& operator=(const TutorialService&) = delete;

    int32_t TutorialStep() const;  // the record's step; 0 while no record is loaded
    bool IsTutorialComplete() const { return TutorialStep() > LAST_GUIDED_STEP; }
    const Settings::TutorialSettings& Config() const;

    // Moves to `stepValue` when it lies above the current step: stores it, then raises
    // OnNextTutorialStep with the reward of the step left (0 for most).
    void SetTutorialStep(int32_t stepValue);

    // Reports of the player's actions.
    void ShowWrapEffect();    // the ship has arrived: step 1 after WRAP_EFFECT_DELAY game seconds
    void UpgradePlanet();     // step 3; and 5 "Wood" after every upgrade, all game long
    void SellResources();     // step 4
    void GetTaskReward();     // at step 5 closes every window first; step 6
    void ClickBenchButton();  // 7 to 8 and 9 to 10; nothing at other steps
    // Raises OnTutorialHalfStep when the current step has a second text.
    void HalfStep();
    void UnlockFirstPlanet() { SetTutorialStep(TutorialSteps::UPGRADE_PLANET); }
    void UnlockSecondPlanet() { SetTutorialStep(TutorialSteps::CLAIM_TASK_REWARD); }
    void OpenFirstBench() { SetTutorialStep(TutorialSteps::OPEN_WORKSHOP_PANEL); }
    void OpenSecondBench() { SetTutorialStep(TutorialSteps::OPEN_RECYCLING_PANEL); }
    void ClickSecondBench() { SetTutorialStep(TutorialSteps::BENCHES_SHOWN); }

    void PayReward(int32_t softCount);     // handler of the service's own OnNextTutorialStep
    void AbilityAddedHandler(int32_t id);  // 6 leads to step 7, 5 to step 9
    void UpdateParameters();               // on save loaded: raises OnTutorialStepUpdated
    void Dispose();                        // stops following the three events

    Core::Event<> OnTutorialStepUpdated;      // a record was loaded: show its step
    Core::Event<int32_t> OnNextTutorialStep;  // the step rose; the "Soft" paid for the one left
    Core::Event<> OnTutorialHalfStep;         // show the current step's second text

private:
    PlayerSavesService& _savesService;
    PlayerPocketService& _playerPocketService;
    const Settings::SettingsService& _settingsService;
    IWindowCloser& _windows;
    AbilityService& _abilityService;
    IDelayedCalls& _delayedCalls;

    Core::OrderedMap<int32_t, int32_t> _softReward;  // step left -> "Soft" paid
    Core::Subscription _wrapEffectTimer;
    bool _wrapEffectPending = false;

    Core::Subscription _saveLoadedSubscription;
    Core::Subscription _rewardSubscription;
    Core::Subscription _abilitySubscription;
};

}  // namespace Services
