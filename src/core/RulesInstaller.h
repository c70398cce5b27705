// The rule services of the game, each a single instance, built in the order whose event
// subscriptions the game relies on (save loaded goes to abilities, tutorial, tasks; ability
// added to tutorial, then tasks): saves, settings, wallet, abilities, the window closer (the
// caller's), recipes, tutorial, tasks, dispatcher, clock, boosts, analytics. It needs nothing of
// the engine or a view: the game's installer builds the presentation on top of it, and the tests
// and benchmarks build the same rules with doubles for what the rules ask of the outside.
#pragma once

#include <functional>
#include <memory>

#include "core/IFrameTime.h"
#include "core/Log.h"
#include "core/TimeService.h"
#include "core/TimeUtility.h"
#include "core/UpdateService.h"
#include "services/AbilityService.h"
#include "services/AnalyticsService.h"
#include "services/BoostService.h"
#include "services/IAnalyticsSink.h"
#include "services/ICurrencySound.h"
#include "services/IDelayedCalls.h"
#include "services/ISaveStorage.h"
#include "services/IWindowCloser.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "services/RecipeService.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "settings/IAssetSource.h"
#include "settings/SettingsService.h"

namespace Core {

class RulesInstaller {
public:
    // The configuration and the outside the rules call, as the platform provides them (the
    // game's installer is given them too, with more).
    struct Outside {
        Log& log;
        const TimeUtility& timeUtility;
        const IFrameTime& frameTime;
        const Settings::IAssetSource& assets;  // the eight configuration assets
        Services::ISaveStorage& saveStorage;
        Services::IAnalyticsSink& analyticsSink;
        Services::IDelayedCalls& delayedCalls;  // the tutorial's timer
    };

    // What the rules are given: the outside, and what the caller makes for them.
    struct Environment : Outside {
        Services::ICurrencySound& currencySound;  // a claimed task reward
        // Makes (or hands over) what closes every window at the tutorial's step 5, in its
        // place in the order: the game's interface service is made there.
        std::function<Services::IWindowCloser&()> makeWindowCloser;
    };

    // Builds the rule services; the clock is registered with the dispatcher, paused. Throws
    // Settings::ConfigError when the configuration is broken.
    explicit RulesInstaller(const Environment& environment);
    RulesInstaller(const RulesInstaller&) = delete;
    RulesInstaller& operator=(const RulesInstaller&) = delete;

    Services::PlayerSavesService& Saves() const { return *_saves; }
    const Settings::SettingsService& Settings() const { return *_settings; }
    Services::PlayerPocketService& Pocket() const { return *_pocket; }
    Services::AbilityService& Abilities() const { return *_abilities; }
    Services::RecipeService& Recipes() const { return *_recipes; }
    Services::TutorialService& Tutorial() const { return *_tutorial; }
    Services::TaskService& Tasks() const { return *_tasks; }
    UpdateService& Updates() const { return *_updates; }
    TimeService& Clock() const { return *_clock; }
    Services::BoostService& Boosts() const { return *_boosts; }
    Services::AnalyticsService& Analytics() const { return *_analytics; }

private:
    std::unique_ptr<Services::PlayerSavesService> _saves;
    std::unique_ptr<Settings::SettingsService> _settings;
    std::unique_ptr<Services::PlayerPocketService> _pocket;
    std::unique_ptr<Services::AbilityService> _abilities;
    std::unique_ptr<Services::RecipeService> _recipes;
    std::unique_ptr<Services::TutorialService> _tutorial;
    std::unique_ptr<Services::TaskService> _tasks;
    std::unique_ptr<UpdateService> _updates;
    std::unique_ptr<TimeService> _clock;
    std::unique_ptr<Services::BoostService> _boosts;
    std::unique_ptr<Services::AnalyticsService> _analytics;
};

}  // namespace Core
