// MainInstaller: hand-written wiring of the game's services in dependency order.
#include "core/MainInstaller.h"

#include "core/LoaderService.h"
#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "scene/TimeServiceHost.h"
#include "scene/UpdateServiceHost.h"

namespace Core {

MainInstaller::MainInstaller(const Environment& env) : _sound(env.soundService) {
    env.log.Debug("Created SoundService");
    Engine::Scene& scene = env.engine.GetScene();
    _saves = std::make_unique<Services::PlayerSavesService>(env.saveStorage, env.log);
    env.log.Debug("Created PlayerSavesService");
    _settings = std::make_unique<Settings::SettingsService>(env.assets);
    for (const std::string& warning : _settings->Warnings()) {
        env.log.Warning("{}", warning);
    }
    env.log.Debug("Created SettingsService");
    _pocket = std::make_unique<Services::PlayerPocketService>(*_settings, *_saves);
    env.log.Debug("Created PlayerPocketService");
    _abilities = std::make_unique<Services::AbilityService>(*_saves, *_pocket, *_settings);
    env.log.Debug("Created AbilityService");
    _ui = std::make_unique<Services::UIService>();
    env.log.Debug("Created UIService");
    _recipes = std::make_unique<Services::RecipeService>(*_saves, *_settings, *_pocket, env.log);
    env.log.Debug("Created RecipeService");
    _tutorial = std::make_unique<Services::TutorialService>(*_saves, *_pocket, *_settings, *_ui,
                                                            *_abilities, env.delayedCalls);
    env.log.Debug("Created TutorialService");
    _tasks = std::make_unique<Services::TaskService>(*_saves, *_settings, *_pocket, *_abilities,
                                                     _sound, *_tutorial);
    env.log.Debug("Created TaskService");

    _updates = std::make_unique<UpdateService>();
    scene.CreateObject("UpdateService").AddComponent<Scene::UpdateServiceHost>(*_updates);
    env.log.Debug("Created UpdateService");

    _clock = std::make_unique<TimeService>(env.timeUtility, env.frameTime);
    _clock->Init(*_updates, _settings->MainGameConfig().MaxInactiveMinutes, *_saves);
    scene.CreateObject("TimeService").AddComponent<Scene::TimeServiceHost>(*_clock);
    env.log.Debug("Created TimeService");

    _boosts = std::make_unique<Services::BoostService>(*_saves, *_clock, *_pocket);
    env.log.Debug("Created BoostService");
    _analytics = std::make_unique<Services::AnalyticsService>(*_tutorial, *_boosts, *_tasks,
                                                              *_settings, env.analyticsSink);
    env.log.Debug("Created AnalyticsService");
    _planetViews = std::make_unique<Services::ViewPlanetService>(
        *_pocket, *_ui, *_tasks, _sound, *_updates, *_tutorial, *_analytics, env.log);
    env.log.Debug("Created ViewPlanetService");
    _asteroids = std::make_unique<Services::AsteroidsService>(
        *_settings, *_updates, *_abilities, *_pocket, *_tasks, _sound, env.engine);
    env.log.Debug("Created AsteroidsService");
    _comets = std::make_unique<Services::CometsService>(*_settings, *_updates, *_abilities,
                                                        *_pocket, _sound, env.engine, env.log);
    env.log.Debug("Created CometsService");

    _loader = &scene.CreateObject("LoaderService").AddComponent<LoaderService>();
    _loader->Init(*_clock, *_saves);
    env.log.Debug("Created LoaderService");

    _start = &scene.CreateObject("StartGameService").AddComponent<StartGameService>();
    env.log.Debug("Created StartGameService");
    _start->Init(*_loader, *_saves, *_settings, *_clock, *_planetViews, *_pocket, *_abilities,
                 *_recipes, *_boosts, *_tasks, *_tutorial, env.log);
}

// The scene objects that carry the loader and the start sequence are the scene's; the game
// destroys the scene before its services.
MainInstaller::~MainInstaller() = default;

}  // namespace Core
