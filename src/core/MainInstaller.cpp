// MainInstaller: the configuration, the interface service and the rules, then the
// presentation services on top, in dependency order.
#include "core/MainInstaller.h"

#include "core/LoaderService.h"
#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "scene/KeyValueAwaySummaryStore.h"
#include "scene/TimeServiceHost.h"
#include "scene/UpdateServiceHost.h"

namespace Core {

// Wires the game in one pass: the rules come first, then the presentation services, each handed
// references to services already built. The accessors used as arguments dereference members, so a
// service moved above what it takes would read an empty pointer. The interface service is made out
// of line, when the rules installer calls back for it. The pass ends by running start stage A,
// once the loader and start components exist.
MainInstaller::MainInstaller(const Environment& env) : _sound(env.soundService) {
    env.log.Debug("Created SoundService");
    Engine::Scene& scene = env.engine.GetScene();
    // Runs inside the rules installer's constructor, so UI() can be used only after that
    // constructor has returned. _ui is declared before _rules and so outlives the rules that are
    // given it.
    const auto makeWindowCloser = [this, &env]() -> Services::IWindowCloser& {
        _ui = std::make_unique<Services::UIService>();
        env.log.Debug("Created UIService");
        return *_ui;
    };
    _rules = std::make_unique<RulesInstaller>(
        RulesInstaller::Environment{env, _sound, makeWindowCloser});
    scene.CreateObject("UpdateService").AddComponent<Scene::UpdateServiceHost>(Updates());
    scene.CreateObject("TimeService").AddComponent<Scene::TimeServiceHost>(Clock());

    _planetViews = std::make_unique<Services::ViewPlanetService>(
        Pocket(), UI(), Tasks(), _sound, Updates(), Tutorial(), Analytics(), env.log);
    env.log.Debug("Created ViewPlanetService");
    _asteroids = std::make_unique<Services::AsteroidsService>(
        Settings(), Updates(), Abilities(), Pocket(), Tasks(), _sound, env.engine);
    env.log.Debug("Created AsteroidsService");
    _comets = std::make_unique<Services::CometsService>(Settings(), Updates(), Abilities(),
                                                        Pocket(), _sound, env.engine, env.log);
    env.log.Debug("Created CometsService");
    std::vector<std::string> resourceIds;
    for (const auto& [id, resource] : Settings().GameResources()) {
        resourceIds.push_back(id);
    }
    // Declared before _awaySummary, so the store is destroyed after the service that is handed it.
    _awaySummaryStore =
        std::make_unique<Scene::KeyValueAwaySummaryStore>(env.preferences, std::move(resourceIds));
    _awaySummary = std::make_unique<Services::AwaySummaryService>(
        Clock(), Pocket(), Saves(), Tutorial(), Analytics(), *_awaySummaryStore, env.log);
    env.log.Debug("Created AwaySummaryService");

    _loader = &scene.CreateObject("LoaderService").AddComponent<LoaderService>();
    // The component is created without its services, so Init must come before anything uses it.
    _loader->Init(Clock(), Saves());
    env.log.Debug("Created LoaderService");

    _start = &scene.CreateObject("StartGameService")
                  .AddComponent<StartGameService>(*_loader, Saves(), Settings(), Clock(),
                                                  *_planetViews, Pocket(), Abilities(), Recipes(),
                                                  Boosts(), Tasks(), Tutorial(), env.log);
    env.log.Debug("Created StartGameService");
    _start->RunStageA();
}

// The scene objects that carry the loader and the start sequence are the scene's; the game
// destroys the scene before its services.
MainInstaller::~MainInstaller() = default;

}  // namespace Core
