// MainInstaller: hand-written wiring of the game's services in dependency order.
#include "core/MainInstaller.h"

#include "core/LoaderService.h"
#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "scene/TimeServiceHost.h"
#include "scene/UpdateServiceHost.h"

namespace Core {

MainInstaller::MainInstaller(const Environment& env) : _sound(env.soundService) {
    Engine::Scene& scene = env.engine.GetScene();
    _saves = std::make_unique<Services::PlayerSavesService>(env.saveStorage, env.log);
    _settings = std::make_unique<Settings::SettingsService>(env.assets);
    _pocket = std::make_unique<Services::PlayerPocketService>(*_settings, *_saves);
    _abilities = std::make_unique<Services::AbilityService>(*_saves, *_pocket, *_settings);
    _ui = std::make_unique<Services::UIService>();
    _recipes = std::make_unique<Services::RecipeService>(*_saves, *_settings, *_pocket, env.log);
    _tutorial = std::make_unique<Services::TutorialService>(*_saves, *_pocket, *_settings, *_ui,
                                                            *_abilities, env.delayedCalls);
    _tasks = std::make_unique<Services::TaskService>(*_saves, *_settings, *_pocket, *_abilities,
                                                     _sound, *_tutorial);

    _updates = std::make_unique<UpdateService>();
    scene.CreateObject("UpdateService").AddComponent<Scene::UpdateServiceHost>(*_updates);

    _clock = std::make_unique<TimeService>(env.timeUtility, env.frameTime);
    _clock->Init(*_updates, _settings->MainGameConfig().MaxInactiveMinutes, *_saves);
    scene.CreateObject("TimeService").AddComponent<Scene::TimeServiceHost>(*_clock);

    _boosts = std::make_unique<Services::BoostService>(*_saves, *_clock, *_pocket);
    _analytics = std::make_unique<Services::AnalyticsService>(*_tutorial, *_boosts, *_tasks,
                                                              *_settings, env.analyticsSink);

    _loader = &scene.CreateObject("LoaderService").AddComponent<LoaderService>();
    _loader->Init(*_clock, *_saves);

    _start = &scene.CreateObject("StartGameService").AddComponent<StartGameService>();
    _start->Init(*_loader, *_saves, *_settings, *_clock, *_pocket, *_abilities, *_recipes,
                 *_boosts, *_tasks, *_tutorial, env.log);
}

// The scene objects that carry the loader and the start sequence are the scene's; the game
// destroys the scene before its services.
MainInstaller::~MainInstaller() = default;

}  // namespace Core
