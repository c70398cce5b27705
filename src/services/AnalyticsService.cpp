// The analytics events and their parameters.
#include "services/AnalyticsService.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>

#include "services/ActiveTask.h"
#include "services/BoostService.h"
#include "services/ProgressTexts.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "settings/TaskType.h"

namespace Services {

// Listens to three game events and takes two direct calls, turning each into one named report.
// Each handler empties the shared _args, fills it in a fixed order and passes it on through Send.
// Because that one buffer serves all events, filling and sending must finish before another event
// begins, and a sink must not keep a reference to it. The subscriptions call back into this object
// until Dispose resets them.
AnalyticsService::AnalyticsService(TutorialService& tutorialService, BoostService& boostService,
                                   TaskService& taskService,
                                   const Settings::SettingsService& settingsService,
                                   IAnalyticsSink& sink)
    : _tutorialService(tutorialService),
      _boostService(boostService),
      _taskService(taskService),
      _settingsService(settingsService),
      _sink(sink) {
    _tutorialSubscription = _tutorialService.OnNextTutorialStep.Subscribe(
        [this](int32_t reward) { NextTutorialStepHandler(reward); });
    _boostSubscription = _boostService.OnBoostActivated.Subscribe(
        [this](Settings::BoostType type) { BoostActivatedHandler(type); });
    _taskSubscription = _taskService.OnTaskCompleted.Subscribe(
        [this](const ActiveTask& task) { TaskCompletedHandler(task); });
}

void AnalyticsService::TaskCompletedHandler(const ActiveTask& task) {
    const Settings::TaskSettings& settings = task.Settings();
    _args.clear();
    _args.Set("id", settings.Id);
    _args.Set("branch_id", settings.BranchId);
    _args.Set("type", std::string(Settings::ToName(settings.TaskType)));
    // Stays empty when building the text throws, which keeps a text failure apart from the sending
    // below.
    std::optional<std::string> description;
    try {
        description = ProgressTexts::GetTaskDescription(settings, _settingsService);
    } catch (const std::exception&) {
        // The loader checks every text; should one still fail, the event goes without it.
    }
    if (description) {
        _args.Set("description", std::move(*description));
    } else {
        // The key is still set, with an empty value, so the event carries the same four parameters
        // in the same order whether or not the text could be built.
        _args.Set("description", std::monostate{});
    }
    Send("task_completed");
}

void AnalyticsService::NextTutorialStepHandler(int32_t /*reward*/) {
    // The event passes only the reward, so the step is read from the tutorial service, which by
    // the handler's reckoning has already moved on to the new one.
    const int32_t step = _tutorialService.TutorialStep();
    // Step 6 is still reported, with step_id 5; step 7 returns here before the arguments are
    // touched.
    if (step > LAST_REPORTED_STEP) {
        return;
    }
    _args.clear();
    _args.Set("step_id", step - 1);
    _args.Set("description", ProgressTexts::GetTutorialDescription(step));
    Send("tutorial");
}

void AnalyticsService::BoostActivatedHandler(Settings::BoostType boostType) {
    _args.clear();
    _args.Set("id", static_cast<int32_t>(boostType));
    _args.Set("name", std::string(Settings::ToName(boostType)));
    Send("boost");
}

void AnalyticsService::OnPlanetUnlocked(int32_t planetId) {
    _args.clear();
    _args.Set("id", planetId);
    Send("open_planet");
}

void AnalyticsService::OnOfflineSummary(int64_t secondsAway, int64_t secondsCounted,
                                        const std::string& resources) {
    // Clamps while the value is still 64 bits wide, so the cast cannot wrap: 3,000,000,000 seconds
    // become 2,147,483,647, and -5 becomes 0.
    const auto held = [](int64_t seconds) {
        return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, INT32_MAX));
    };
    _args.clear();
    _args.Set("seconds_away", held(secondsAway));
    _args.Set("seconds_counted", held(secondsCounted));
    _args.Set("resources", resources);
    Send("offline_summary");
}

void AnalyticsService::Dispose() {
    _tutorialSubscription.Reset();
    _boostSubscription.Reset();
    _taskSubscription.Reset();
}

void AnalyticsService::Send(const std::string& eventName) {
    try {
        // The handlers run inside the game's own events, so an exception leaving here would travel
        // back into the code that raised them. The catch takes every type, not just those derived
        // from std::exception.
        _sink.Report(eventName, _args);
    } catch (...) {
        // Reporting is never allowed to change the game.
    }
}

}  // namespace Services
