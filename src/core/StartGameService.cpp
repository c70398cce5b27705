// StartGameService: stage A, the planet and bench loading, and research-driven additions.
#include "core/StartGameService.h"

#include <fmt/format.h>

#include "services/AbilityService.h"
#include "services/BoostService.h"
#include "services/PlayerPocketService.h"
#include "services/PlayerSavesService.h"
#include "services/RecipeService.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "services/TutorialSteps.h"
#include "services/ViewPlanetService.h"
#include "settings/AbilityIds.h"
#include "settings/BenchType.h"
#include "views/MainShipView.h"

namespace Core {

// Turns a loaded save into running planets and benches, and adds more as abilities are gained.
// RunStageA loads the save, hands the saved objects their settings and services, registers them
// with the clock and then starts it; RunStageB brings up the planet views. After stage A, an added
// ability goes through AbilityAddedHandler, which puts new planets and benches into the same save.
// The save owns these objects while the clock receives plain pointers, so a registered object must
// stay in the save as long as the clock uses it.
StartGameService::StartGameService(
    LoaderService& loaderService, Services::PlayerSavesService& savesService,
    const Settings::SettingsService& settingsService, TimeService& timeService,
    Services::ViewPlanetService& viewPlanetService,
    Services::PlayerPocketService& playerPocketService, Services::AbilityService& abilityService,
    Services::RecipeService& recipeService, Services::BoostService& boostService,
    Services::TaskService& taskService, Services::TutorialService& tutorialService, Log& log)
    : _loaderService(loaderService),
      _savesService(savesService),
      _settingsService(settingsService),
      _timeService(timeService),
      _viewPlanetService(viewPlanetService),
      _playerPocketService(playerPocketService),
      _abilityService(abilityService),
      _recipeService(recipeService),
      _boostService(boostService),
      _taskService(taskService),
      _tutorialService(tutorialService),
      _log(log) {}

// Loading comes first because the following steps dereference GlobalSave(), and the clock gets its
// previous time and its updatables before StartService. The ability subscription comes last, so an
// ability added during these steps does not reach AbilityAddedHandler.
void StartGameService::RunStageA() {
    _savesService.LoadPlayerData(_isFirstLaunch);
    WarnAboutRemovedTasks();
    _timeService.SetPreviousTime(_savesService.GlobalSave()->LastUpdatedTime);
    LoadPlanets();
    LoadBenches();
    if (_isFirstLaunch) {
        _taskService.AddStartTask();
    }
    _playerPocketService.Init();
    _timeService.StartService();
    _abilityAdded = _abilityService.OnAddedAbility.Subscribe(
        [this](std::int32_t id) { AbilityAddedHandler(id); });
}

void StartGameService::Register(Views::MainShipView& mainShipView) {
    _mainShipView = &mainShipView;
}

// Works once: later calls return at the flag. The ship must be registered beforehand, or the
// arrival effect is skipped for good, while the planet views are updated either way.
void StartGameService::RunStageB() {
    if (_stageBDone) {
        return;
    }
    _stageBDone = true;
    if (_tutorialService.TutorialStep() == Services::TutorialSteps::SHIP_ARRIVAL &&
        _mainShipView != nullptr) {
        _mainShipView->PlayStartEffect();
    }
    _viewPlanetService.UpdatePlanetViews(_savesService.GlobalSave()->Planets);
}

const OrderedMap<std::int32_t, std::unique_ptr<Entities::Planet>>& StartGameService::Planets()
    const {
    return _savesService.GlobalSave()->Planets;
}

// Serves both stage A and AddPlanet, so it walks the whole map each time and hands settings again
// to planets already in play.
void StartGameService::LoadPlanets() {
    auto& planets = _savesService.GlobalSave()->Planets;
    // The test is an empty map, not a first launch: a save holding only planets unknown to the
    // configuration gets no start planets.
    if (planets.empty()) {
        AddStartPlanets();
    }
    for (const auto& [id, planet] : planets) {
        const Settings::PlanetSettings* settings = _settingsService.Planets().FindPlanet(id);
        if (settings == nullptr) {
            // The player's planet stays in the save untouched, but a planet the configuration
            // no longer has cannot be played.
            WarnOnce(
                fmt::format("The save holds planet {}, which the configuration lacks: kept "
                            "in the save, left out of play",
                            id));
            continue;
        }
        _timeService.AddUpdatable(planet.get());
        planet->SetSettings(*settings, _playerPocketService, _abilityService, _boostService);
    }
}

void StartGameService::AddStartPlanets() {
    auto& planets = _savesService.GlobalSave()->Planets;
    for (const Settings::PlanetSettings* settings :
         _settingsService.Planets().GetAvailableOnStart()) {
        planets.TryAdd(settings->Id, std::make_unique<Entities::Planet>());
    }
}

void StartGameService::LoadBenches() {
    Entities::GlobalSave& save = *_savesService.GlobalSave();
    for (auto* list : {&save.Workshops, &save.Recyclings}) {
        for (const auto& bench : *list) {
            bench->SetSettings(_playerPocketService, _recipeService, _abilityService,
                               _boostService);
            // Checked after SetSettings, which supplies the recipe service. A bench without a
            // recipe passes silently; one with an unknown recipe is reported and still registered
            // below.
            if (bench->HasRecipe() && bench->RecipeSettings() == nullptr) {
                // Kept as saved; the bench idles until the player picks another recipe.
                WarnOnce(
                    fmt::format("A saved bench of kind {} uses recipe {}, which the "
                                "configuration lacks: kept in the save, the bench idles",
                                bench->BenchId(), bench->RecipeId()));
            }
            _timeService.AddUpdatable(bench.get());
        }
    }
}

void StartGameService::AbilityAddedHandler(std::int32_t id) {
    AddPlanet(id);
    AddBenches(id);
}

// Planets may share an AbilityId, and those not yet saved are all added. With planets 4 and 5 on
// ability 12 and 4 already saved, only 5 is created.
void StartGameService::AddPlanet(std::int32_t id) {
    auto& planets = _savesService.GlobalSave()->Planets;
    bool added = false;
    for (const Settings::PlanetSettings& settings : _settingsService.Planets().PlanetsList()) {
        if (settings.AbilityId == id && !planets.Contains(settings.Id)) {
            planets.TryAdd(settings.Id, std::make_unique<Entities::Planet>());
            added = true;
        }
    }
    // LoadPlanets gives new planets their settings before the views are updated; that update runs
    // even when nothing was added.
    if (added) {
        LoadPlanets();
    }
    _viewPlanetService.UpdatePlanetViews(planets);
}

void StartGameService::AddBenches(std::int32_t id) {
    Entities::GlobalSave& save = *_savesService.GlobalSave();
    if (id == Settings::AbilityIds::OPENS_RECYCLING_BENCHES) {
        for (std::int32_t benchId = 0; benchId < RECYCLING_BENCHES; ++benchId) {
            auto bench =
                CreateBench(static_cast<std::int32_t>(Settings::BenchType::Recycle), benchId);
            // Only bench 0 gets a recipe here, after CreateBench has given it its services.
            if (benchId == 0) {
                bench->SetRecipe(0, false);
            }
            save.Recyclings.push_back(std::move(bench));
        }
    } else if (id == Settings::AbilityIds::OPENS_WORKSHOP_BENCHES) {
        for (std::int32_t benchId = 0; benchId < WORKSHOP_BENCHES; ++benchId) {
            auto bench =
                CreateBench(static_cast<std::int32_t>(Settings::BenchType::Workshop), benchId);
            if (benchId == 0) {
                bench->SetRecipe(0, true);
            }
            save.Workshops.push_back(std::move(bench));
        }
    }
}

// The clock gets the raw pointer before the bench is in the save. Moving the unique_ptr into the
// list leaves the Bench where it is, so the pointer stays valid even when the list grows.
std::unique_ptr<Entities::Bench> StartGameService::CreateBench(std::int32_t typeId,
                                                               std::int32_t benchId) {
    auto bench = std::make_unique<Entities::Bench>(typeId, benchId);
    bench->SetSettings(_playerPocketService, _recipeService, _abilityService, _boostService);
    _timeService.AddUpdatable(bench.get());
    return bench;
}

// Branch and id together identify a task, so the same id in another branch is looked up
// separately.
void StartGameService::WarnAboutRemovedTasks() {
    for (const Entities::GameTask& task : _savesService.GlobalSave()->Tasks) {
        if (_settingsService.TasksConfig().FindTask(task.BranchId, task.Id) == nullptr) {
            WarnOnce(
                fmt::format("The save holds task {} of branch {}, which the configuration "
                            "lacks: kept in the save, left out of play",
                            task.Id, task.BranchId));
        }
    }
}

// The text itself is the key, and insert reports true only the first time. Planets 7 and 8 get a
// line each, but loading planet 7 again adds none.
void StartGameService::WarnOnce(const std::string& message) {
    if (_warned.insert(message).second) {
        _log.Warning("{}", message);
    }
}

}  // namespace Core
