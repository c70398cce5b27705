// The composition root: every service of the game, each a single instance, built before the
// first frame and each after every service it receives (ties in the fixed binding order), so
// that every event calls its listeners in the order the game relies on: save loaded goes to
// abilities, tutorial, tasks; ability added to tutorial, tasks, then the start sequence; the
// clock is called by the dispatcher before the planet views service.
//
// Construction order: sound (placed in the scene), saves, settings, wallet, abilities,
// interface, recipes, tutorial, tasks, dispatcher, clock, boosts, analytics, planet views,
// asteroids, comets, loader, start. The dispatcher thus calls the clock, the planet views, the
// asteroids and the comets in that order each frame.
#pragma once

#include <filesystem>
#include <memory>

#include "core/IFrameTime.h"
#include "core/Log.h"
#include "core/TimeService.h"
#include "core/TimeUtility.h"
#include "core/UpdateService.h"
#include "engine/EngineContext.h"
#include "services/AbilityService.h"
#include "services/AnalyticsService.h"
#include "services/AsteroidsService.h"
#include "services/BoostService.h"
#include "services/CometsService.h"
#include "services/IAnalyticsSink.h"
#include "services/IDelayedCalls.h"
#include "services/ISaveStorage.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "services/RecipeService.h"
#include "services/SoundService.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "services/UIService.h"
#include "services/ViewPlanetService.h"
#include "settings/IAssetSource.h"
#include "settings/SettingsService.h"

namespace Core {

class LoaderService;
class StartGameService;

class MainInstaller {
public:
    // What the platform and the scene provide before the services exist.
    struct Environment {
        Engine::EngineContext& engine;
        Log& log;
        const TimeUtility& timeUtility;
        const IFrameTime& frameTime;
        const Settings::IAssetSource& assets;  // the eight configuration assets
        Services::ISaveStorage& saveStorage;
        Services::IAnalyticsSink& analyticsSink;
        Services::IDelayedCalls& delayedCalls;
        Services::SoundService& soundService;  // the sound component placed in the scene
    };

    // Builds every service and runs start stage A. Throws Settings::ConfigError when the
    // configuration is broken (nothing is started then).
    explicit MainInstaller(const Environment& environment);
    ~MainInstaller();
    MainInstaller(const MainInstaller&) = delete;
    MainInstaller& operator=(const MainInstaller&) = delete;

    Services::SoundService& Sound() const { return _sound; }
    Services::PlayerSavesService& Saves() const { return *_saves; }
    const Settings::SettingsService& Settings() const { return *_settings; }
    Services::PlayerPocketService& Pocket() const { return *_pocket; }
    Services::AbilityService& Abilities() const { return *_abilities; }
    Services::UIService& UI() const { return *_ui; }
    Services::RecipeService& Recipes() const { return *_recipes; }
    Services::TutorialService& Tutorial() const { return *_tutorial; }
    Services::TaskService& Tasks() const { return *_tasks; }
    UpdateService& Updates() const { return *_updates; }
    TimeService& Clock() const { return *_clock; }
    Services::BoostService& Boosts() const { return *_boosts; }
    Services::AnalyticsService& Analytics() const { return *_analytics; }
    Services::ViewPlanetService& PlanetViews() const { return *_planetViews; }
    Services::AsteroidsService& Asteroids() const { return *_asteroids; }
    Services::CometsService& Comets() const { return *_comets; }
    LoaderService& Loader() const { return *_loader; }
    StartGameService& Start() const { return *_start; }

private:
    Services::SoundService& _sound;
    std::unique_ptr<Services::PlayerSavesService> _saves;
    std::unique_ptr<Settings::SettingsService> _settings;
    std::unique_ptr<Services::PlayerPocketService> _pocket;
    std::unique_ptr<Services::AbilityService> _abilities;
    std::unique_ptr<Services::UIService> _ui;
    std::unique_ptr<Services::RecipeService> _recipes;
    std::unique_ptr<Services::TutorialService> _tutorial;
    std::unique_ptr<Services::TaskService> _tasks;
    std::unique_ptr<UpdateService> _updates;
    std::unique_ptr<TimeService> _clock;
    std::unique_ptr<Services::BoostService> _boosts;
    std::unique_ptr<Services::AnalyticsService> _analytics;
    std::unique_ptr<Services::ViewPlanetService> _planetViews;
    std::unique_ptr<Services::AsteroidsService> _asteroids;
    std::unique_ptr<Services::CometsService> _comets;
    LoaderService* _loader = nullptr;    // a component on its own scene object
    StartGameService* _start = nullptr;  // likewise
};

}  // namespace Core
