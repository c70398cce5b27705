// ViewPlanetService: binding planet views, the tutorial gate, purchases and the planet page.
#include "services/ViewPlanetService.h"

#include "core/UpdateService.h"
#include "services/AnalyticsService.h"
#include "services/PlayerPocketService.h"
#include "services/SoundService.h"
#include "services/TaskService.h"
#include "services/TutorialService.h"
#include "services/TutorialSteps.h"
#include "services/UIService.h"
#include "settings/PlanetSettings.h"
#include "settings/StaticNames.h"
#include "ui/IMainViews.h"
#include "views/PlanetView.h"

namespace Services {

// Joins planet views to planets by id and turns taps into planet pages or purchases. A purchase
// has two halves: InteractPlanet checks the tap and starts the view's opening effect, and Update
// later sees the view's CanOpen and lets CompletePurchase take the currency and open the planet.
// Between the halves _freeze holds off further purchases. Taps find no planet until
// UpdatePlanetViews has supplied the planets.
ViewPlanetService::ViewPlanetService(PlayerPocketService& playerPocket, UIService& uiService,
                                     TaskService& taskService, SoundService& soundService,
                                     Core::UpdateService& updateService,
                                     TutorialService& tutorialService,
                                     AnalyticsService& analyticsService, Core::Log& log)
    : _playerPocket(playerPocket),
      _uiService(uiService),
      _taskService(taskService),
      _soundService(soundService),
      _updateService(updateService),
      _tutorialService(tutorialService),
      _analyticsService(analyticsService),
      _log(log) {
    _updateService.Register(this);
    _registered = true;
}

ViewPlanetService::~ViewPlanetService() {
    Dispose();
}

void ViewPlanetService::Dispose() {
    // The flag lets Dispose be called by hand and again by the destructor, with a single
    // Unregister.
    if (_registered) {
        _updateService.Unregister(this);
        _registered = false;
    }
}

void ViewPlanetService::Register(Views::PlanetView& view) {
    Views::PlanetView*& held = _views[view.Id()];
    // The first view to take an id keeps it; another with the same id is ignored while the first
    // is registered.
    if (held == nullptr) {
        held = &view;
    }
}

void ViewPlanetService::Unregister(const Views::PlanetView& view) {
    // Only the view that holds the slot may empty it. The entry stays in the map as null, so every
    // walk over _views has to test for null.
    if (Views::PlanetView** held = _views.TryGet(view.Id()); held && *held == &view) {
        *held = nullptr;
    }
}

Views::PlanetView* ViewPlanetService::FindView(std::int32_t id) const {
    Views::PlanetView* const* held = _views.TryGet(id);
    return held != nullptr ? *held : nullptr;
}

Entities::Planet* ViewPlanetService::FindPresenter(std::int32_t id) const {
    if (_presenters == nullptr) {
        return nullptr;
    }
    const std::unique_ptr<Entities::Planet>* planet = _presenters->TryGet(id);
    // A saved planet the configuration lacks is never bound and stays out of play.
    return planet != nullptr && (*planet)->Settings() != nullptr ? planet->get() : nullptr;
}

void ViewPlanetService::UpdatePlanetViews(const PlanetMap& planetPresenters) {
    for (const auto& [id, planet] : planetPresenters) {
        if (planet->Settings() != nullptr) {
            UpdatePlanet(*planet);
        }
    }
    // Runs after the binding pass, because only then does HasPresenter tell which views were left
    // without a planet.
    for (const auto& [id, view] : _views) {
        if (view != nullptr && !view->HasPresenter()) {
            view->UpdateState(true, false);
        }
    }
    // Only the address is kept, so the caller's map must outlive its use here.
    _presenters = &planetPresenters;
}

// Needs a planet with settings, as the price is read without a check; UpdatePlanetViews and
// FindPresenter both filter out the others.
void ViewPlanetService::UpdatePlanet(Entities::Planet& presenter) {
    Views::PlanetView* view = FindView(presenter.Id());
    if (view == nullptr) {
        _log.Error("There is no planet view with {0} id", presenter.Id());
        return;
    }
    view->SetPresenter(presenter);
    view->SetUnlockPrice(presenter.Settings()->UnlockPrice);
    view->UpdateState(false, presenter.IsOpen());
}

// For example, at step 3 a tap on planet 0 passes and one on planet 1 is refused; at step 4 both
// pass; from step 6 on every id passes.
bool ViewPlanetService::PassesTutorialGate(std::int32_t id) const {
    if (_tutorialService.IsTutorialComplete()) {
        return true;
    }
    const std::int32_t step = _tutorialService.TutorialStep();
    if (step == TutorialSteps::SHIP_ARRIVAL) {
        return false;
    }
    if (id == FIRST_PLANET) {
        return true;
    }
    return id == SECOND_PLANET && step == TutorialSteps::BUY_SECOND_PLANET;
}

void ViewPlanetService::InteractPlanet(std::int32_t id) {
    if (!PassesTutorialGate(id)) {
        return;
    }
    Entities::Planet* planet = FindPresenter(id);
    if (planet == nullptr) {
        return;
    }
    if (_uiService.InChoosePlanetMode()) {
        if (planet->IsOpen()) {
            _uiService.Views()->ChoosePlanet(id);
        }
        // In this mode a tap on a closed planet ends here too, so choosing can never start a
        // purchase.
        return;
    }
    if (planet->IsOpen()) {
        _tutorialService.HalfStep();
        ShowPlanetWindow(*planet);
        return;
    }
    if (_freeze || !CanBuyPlanet(planet->Settings()->UnlockPrice)) {
        return;
    }
    // Looked up before freezing: only CompletePurchase lifts the freeze, and without a view to
    // play the effect it would never run for this tap.
    Views::PlanetView* view = FindView(id);
    if (view == nullptr) {
        return;
    }
    _freeze = true;
    // The tutorial moves at the tap, before the price is taken. Once the step is past these
    // points, both calls change nothing.
    if (id == SECOND_PLANET) {
        _tutorialService.UnlockSecondPlanet();
    }
    if (id == FIRST_PLANET) {
        _tutorialService.UnlockFirstPlanet();
    }
    view->PlayOpenPlanet();
}

void ViewPlanetService::ShowPlanetWindow(Entities::Planet& presenter) {
    // Remembered as the place from which NextPlanet goes on.
    _lastShownPlanetId = presenter.Id();
    _uiService.ShowPlanetPanel(presenter);
}

bool ViewPlanetService::CanBuyPlanet(std::int32_t price) const {
    return _playerPocket.CanBuy(Data::ResourceDemand{Settings::StaticNames::Soft, price});
}

bool ViewPlanetService::TryBuyPlanet(std::int32_t price) {
    return _playerPocket.TryBuy(Data::ResourceDemand{Settings::StaticNames::Soft, price});
}

void ViewPlanetService::NextPlanet(bool next) {
    if (_presenters == nullptr || _presenters->empty()) {
        return;
    }
    const auto count = static_cast<std::int32_t>(_presenters->size());
    const std::int32_t step = next ? 1 : -1;
    std::int32_t id = _lastShownPlanetId;
    // At most one full round: with no open planet at all the search gives up.
    for (std::int32_t tried = 0; tried < count; ++tried) {
        // Ids are taken to run from 0 to count - 1. With 4 planets, 0 and 2 open and 2 shown last,
        // next tries 3, wraps to 0 and shows it. If 2 is the only open one, the fourth try comes
        // back to it.
        id += step;
        if (id < 0) {
            id = count - 1;
        } else if (id >= count) {
            // Going back, this is reached only when the last shown id lies beyond the range: with
            // 4 planets, 6 becomes 5 and then 3.
            id = next ? 0 : count - 1;
        }
        Entities::Planet* planet = FindPresenter(id);
        if (planet != nullptr && planet->IsOpen()) {
            ShowPlanetWindow(*planet);
            return;
        }
    }
}

void ViewPlanetService::Update() {
    // A purchase may redraw views but never adds or removes one, so the walk is safe.
    for (const auto& [id, view] : _views) {
        if (view != nullptr && view->CanOpen) {
            CompletePurchase(*view);
        }
    }
}

void ViewPlanetService::CompletePurchase(Views::PlanetView& view) {
    // Both flags are cleared before anything can return, so a failed purchase neither blocks later
    // taps nor is tried again on the next update.
    _freeze = false;
    view.CanOpen = false;
    Entities::Planet* planet = FindPresenter(view.Id());
    if (planet == nullptr) {
        return;
    }
    if (!TryBuyPlanet(planet->Settings()->UnlockPrice)) {
        return;  // the currency went elsewhere during the effect: the planet stays closed
    }
    _soundService.PlayOpenPlanetSound();
    // Opened before the calls below, since UpdatePlanet reads IsOpen for the view and the task
    // service counts the open planets.
    planet->OpenPlanet();
    UpdatePlanet(*planet);
    _taskService.UpdatePlanetTaskStatus();
    _analyticsService.OnPlanetUnlocked(planet->Id());
}

}  // namespace Services
