// Turns the game's progress events into analytics events: a task closed, a tutorial step
// passed, a boost started and a planet bought, each a name with parameters in a fixed order.
#pragma once

#include <cstdint>
#include <string>

#include "core/Subscription.h"
#include "services/IAnalyticsSink.h"
#include "settings/BoostType.h"

namespace Settings {
class SettingsService;
}

namespace Services {

class TutorialService;
class BoostService;
class TaskService;
class ActiveTask;

class AnalyticsService {
public:
    static constexpr int32_t LAST_REPORTED_STEP = 6;  // steps above it are not reported

    // Follows OnNextTutorialStep, OnBoostActivated and OnTaskCompleted; events go to `sink`.
    AnalyticsService(TutorialService& tutorialService, BoostService& boostService,
                     TaskService& taskService, const Settings::SettingsService& settingsService,
                     IAnalyticsSink& sink);
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // "task_completed": "id", "branch_id", "type" (the TaskType's name), "description".
    void TaskCompletedHandler(const ActiveTask& task);
    // "tutorial" for a new step of 6 or lower: "step_id" (the new step - 1), "description".
    void NextTutorialStepHandler(int32_t reward);
    // "boost": "id" (the BoostType's value), "name".
    void BoostActivatedHandler(Settings::BoostType boostType);
    // "open_planet": "id"; called by the planet views service after a purchase.
    void OnPlanetUnlocked(int32_t planetId);
    // "offline_summary": "seconds_away", "seconds_counted" (each held to the int range) and
    // "resources" ("Wood 120, Coal 40": each resource credited with its whole count).
    void OnOfflineSummary(int64_t secondsAway, int64_t secondsCounted,
                          const std::string& resources);
    void Dispose();  // stops following the three events

private:
    // Hands the filled parameters to the sink; nothing a sink throws reaches the game.
    void Send(const std::string& eventName);

    TutorialService& _tutorialService;
    BoostService& _boostService;
    TaskService& _taskService;
    const Settings::SettingsService& _settingsService;
    IAnalyticsSink& _sink;

    AnalyticsArgs _args;  // emptied and refilled for every event

    Core::Subscription _tutorialSubscription;
    Core::Subscription _boostSubscription;
    Core::Subscription _taskSubscription;
};

}  // namespace Services
