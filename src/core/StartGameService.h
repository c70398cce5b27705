// The start sequence, and afterwards the placing of the planets and benches that research
// opens. Stage A runs as soon as the component has its services: load (or create) the save,
// restore the clock, bind every planet and bench and hand them to the clock, open the first
// task on a first launch, start the wallet and the clock. Stage B runs once every scene
// component is initialised, before the first frame.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "core/Log.h"
#include "core/OrderedMap.h"
#include "core/Subscription.h"
#include "core/TimeService.h"
#include "engine/Component.h"
#include "entities/Bench.h"
#include "entities/Planet.h"
#include "settings/SettingsService.h"

namespace Services {
class AbilityService;
class BoostService;
class PlayerPocketService;
class PlayerSavesService;
class RecipeService;
class TaskService;
class TutorialService;
class ViewPlanetService;
}  // namespace Services
namespace Views {
class MainShipView;
}

namespace Core {

class LoaderService;

class StartGameService final : public Engine::Component {
public:
    static constexpr std::int32_t RECYCLING_BENCHES = 5;
    static constexpr std::int32_t WORKSHOP_BENCHES = 6;

    StartGameService(LoaderService& loaderService, Services::PlayerSavesService& savesService,
                     const Settings::SettingsService& settingsService, TimeService& timeService,
                     Services::ViewPlanetService& viewPlanetService,
                     Services::PlayerPocketService& playerPocketService,
                     Services::AbilityService& abilityService,
                     Services::RecipeService& recipeService, Services::BoostService& boostService,
                     Services::TaskService& taskService, Services::TutorialService& tutorialService,
                     Log& log);

    // Stage A: the save is read, the planets and benches bound, the clock started.
    void RunStageA();

    // The main ship view hands itself over when it is initialised, before stage B.
    void Register(Views::MainShipView& mainShipView);
    // Stage B, once every scene component is initialised and awake, before the first frame:
    // the main ship's arrival on a new tutorial, then the planet views. Runs only once.
    void RunStageB();

    // Binds every saved planet that the configuration knows and hands it to the clock; adds
    // the start planets first when the save has none. Safe to call again.
    void LoadPlanets();
    void LoadBenches();
    void AddStartPlanets();
    // Research of `id`: the planets it places, then the benches it opens.
    void AbilityAddedHandler(std::int32_t id);
    void AddPlanet(std::int32_t id);
    void AddBenches(std::int32_t id);
    // A bench of kind `typeId` in slot `benchId`, bound and handed to the clock; the caller
    // appends it to the save's list.
    std::unique_ptr<Entities::Bench> CreateBench(std::int32_t typeId, std::int32_t benchId);

    bool IsFirstLaunch() const { return _isFirstLaunch; }
    const OrderedMap<std::int32_t, std::unique_ptr<Entities::Planet>>& Planets() const;

private:
    void WarnAboutRemovedTasks();
    // Logs `message` the first time it comes up in this game.
    void WarnOnce(const std::string& message);

    LoaderService& _loaderService;
    Services::PlayerSavesService& _savesService;
    const Settings::SettingsService& _settingsService;
    TimeService& _timeService;
    Services::ViewPlanetService& _viewPlanetService;
    Services::PlayerPocketService& _playerPocketService;
    Services::AbilityService& _abilityService;
    Services::RecipeService& _recipeService;
    Services::BoostService& _boostService;
    Services::TaskService& _taskService;
    Services::TutorialService& _tutorialService;
    Log& _log;

    Views::MainShipView* _mainShipView = nullptr;  // optional: a scene may have no main ship
    bool _isFirstLaunch = false;
    bool _stageBDone = false;
    Subscription _abilityAdded;  // dropped with the component
    std::set<std::string> _warned;
};

}  // namespace Core
