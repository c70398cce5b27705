// RulesInstaller: the rule services wired in their order.
#include "core/RulesInstaller.h"

namespace Core {

// Builds the rules bottom up: constructors take references to services made above them, so a line
// can't move above what it dereferences. Settings come early because the wallet, the abilities and
// later services take them, and the clock needs a value from them. Members hold the services as
// they are made, so if a constructor throws, those already built are released and nothing after it
// runs.
RulesInstaller::RulesInstaller(const Environment& env) {
    _saves = std::make_unique<Services::PlayerSavesService>(env.saveStorage, env.log);
    env.log.Debug("Created PlayerSavesService");
    _settings = std::make_unique<Settings::SettingsService>(env.assets);
    for (const std::string& warning : _settings->Warnings()) {
        env.log.Warning("{}", warning);
    }
    env.log.Debug("Created SettingsService");
    const Settings::SettingsService& settings = *_settings;
    _pocket = std::make_unique<Services::PlayerPocketService>(settings, *_saves);
    env.log.Debug("Created PlayerPocketService");
    _abilities = std::make_unique<Services::AbilityService>(*_saves, *_pocket, settings);
    env.log.Debug("Created AbilityService");
    // Called before the tutorial is built, since the tutorial takes the window closer. Only a
    // reference comes back, so the caller keeps ownership.
    Services::IWindowCloser& windows = env.makeWindowCloser();
    _recipes = std::make_unique<Services::RecipeService>(*_saves, settings, *_pocket, env.log);
    env.log.Debug("Created RecipeService");
    _tutorial = std::make_unique<Services::TutorialService>(*_saves, *_pocket, settings, windows,
                                                            *_abilities, env.delayedCalls);
    env.log.Debug("Created TutorialService");
    _tasks = std::make_unique<Services::TaskService>(*_saves, settings, *_pocket, *_abilities,
                                                     env.currencySound, *_tutorial);
    env.log.Debug("Created TaskService");
    _updates = std::make_unique<UpdateService>();
    env.log.Debug("Created UpdateService");
    _clock = std::make_unique<TimeService>(env.timeUtility, env.frameTime);
    // Init takes the dispatcher, so the clock comes after it; boosts then receive a clock already
    // set up.
    _clock->Init(*_updates, settings.MainGameConfig().MaxInactiveMinutes, *_saves);
    env.log.Debug("Created TimeService");
    _boosts = std::make_unique<Services::BoostService>(*_saves, *_clock, *_pocket);
    env.log.Debug("Created BoostService");
    _analytics = std::make_unique<Services::AnalyticsService>(*_tutorial, *_boosts, *_tasks,
                                                              settings, env.analyticsSink);
    env.log.Debug("Created AnalyticsService");
}

}  // namespace Core
