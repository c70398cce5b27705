// The composition root: every service of the game, each a single instance, built before the
// first frame and each after every service it receives (ties in the fixed binding order), so
// that every event calls its listeners in the order the game relies on: save loaded goes to
// abilities, tutorial, tasks; ability added to tutorial, tasks, then the start sequence; the
// clock is called by the dispatcher before the planet views service.
//
// Construction order: sound (placed in the scene), then the rules (RulesInstaller: saves,
// settings, wallet, abilities, the interface service made here, recipes, tutorial, tasks,
// dispatcher, clock, boosts, analytics), then planet views, asteroids, comets, loader, start. The
// dispatcher thus calls the clock, the planet views, the asteroids and the comets in that order
// each frame.
#pragma once

#include <filesystem>
#include <memory>

#include "core/IFrameTime.h"
#include "core/Log.h"
#include "core/RulesInstaller.h"
#include "core/TimeService.h"
#include "core/TimeUtility.h"
#include "core/UpdateService.h"
#include "engine/EngineContext.h"
#include "engine/KeyValueStore.h"
#include "services/AbilityService.h"
#include "services/AnalyticsService.h"
#include "services/AsteroidsService.h"
#include "services/AwaySummaryService.h"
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
    // What the platform and the scene provide before the services exist: the rules' outside,
    // then the engine, the sound and the preferences.
    struct Environment : RulesInstaller::Outside {
        Engine::EngineContext& engine;
        Services::SoundService& soundService;  // the sound component placed in the scene
        Engine::KeyValueStore& preferences;    // keeps a summary of time away not yet seen
    };

    // Builds every service and runs start stage A. Throws Settings::ConfigError when the
    // configuration is broken (nothing is started then).
    explicit MainInstaller(const Environment& environment);
    ~MainInstaller();
    MainInstaller(const MainInstaller&) = delete;
    MainInstaller& operator=(const MainInstaller&) = delete;

    Services::SoundService& Sound() const { return _sound; }
    Services::PlayerSavesService& Saves() const { return _rules->Saves(); }
    const Settings::SettingsService& Settings() const { return _rules->Settings(); }
    Services::PlayerPocketService& Pocket() const { return _rules->Pocket(); }
    Services::AbilityService& Abilities() const { return _rules->Abilities(); }
    Services::UIService& UI() const { return *_ui; }
    Services::RecipeService& Recipes() const { return _rules->Recipes(); }
    Services::TutorialService& Tutorial() const { return _rules->Tutorial(); }
    Services::TaskService& Tasks() const { return _rules->Tasks(); }
    UpdateService& Updates() const { return _rules->Updates(); }
    TimeService& Clock() const { return _rules->Clock(); }
    Services::BoostService& Boosts() const { return _rules->Boosts(); }
    Services::AnalyticsService& Analytics() const { return _rules->Analytics(); }
    Services::ViewPlanetService& PlanetViews() const { return *_planetViews; }
    Services::AsteroidsService& Asteroids() const { return *_asteroids; }
    Services::CometsService& Comets() const { return *_comets; }
    Services::AwaySummaryService& AwaySummary() const { return *_awaySummary; }
    LoaderService& Loader() const { return *_loader; }
    StartGameService& Start() const { return *_start; }

private:
    Services::SoundService& _sound;
    std::unique_ptr<Services::UIService> _ui;  // made by the rules installer in its place
    std::unique_ptr<RulesInstaller> _rules;
    std::unique_ptr<Services::ViewPlanetService> _planetViews;
    std::unique_ptr<Services::AsteroidsService> _asteroids;
    std::unique_ptr<Services::CometsService> _comets;
    std::unique_ptr<Services::IAwaySummaryStore> _awaySummaryStore;
    std::unique_ptr<Services::AwaySummaryService> _awaySummary;
    LoaderService* _loader = nullptr;    // a component on its own scene object
    StartGameService* _start = nullptr;  // likewise
};

}  // namespace Core
