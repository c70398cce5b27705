// Knows every planet view by planet id, binds each to its planet and turns taps on planets into
// the game's actions: the planet page for an open planet, the purchase of a closed one after its
// opening effect, or the target of a planet boost while the planet chooser is up.
#pragma once

#include <cstdint>
#include <memory>

#include "core/IUpdatable.h"
#include "core/Log.h"
#include "core/OrderedMap.h"
#include "entities/Planet.h"

namespace Core {
class UpdateService;
}

namespace Views {
class PlanetView;
}

namespace Services {

class AnalyticsService;
class PlayerPocketService;
class SoundService;
class TaskService;
class TutorialService;
class UIService;

class ViewPlanetService final : public Core::IUpdatable {
public:
    using PlanetMap = Core::OrderedMap<std::int32_t, std::unique_ptr<Entities::Planet>>;

    static constexpr std::int32_t FIRST_PLANET = 0;   // the tutorial's first purchase
    static constexpr std::int32_t SECOND_PLANET = 1;  // the tutorial's second purchase

    // Registers with the dispatcher for the per-frame pass.
    ViewPlanetService(PlayerPocketService& playerPocket, UIService& uiService,
                      TaskService& taskService, SoundService& soundService,
                      Core::UpdateService& updateService, TutorialService& tutorialService,
                      AnalyticsService& analyticsService, Core::Log& log);
    ~ViewPlanetService() override;
    ViewPlanetService(const ViewPlanetService&) = delete;
    ViewPlanetService& operator=(const ViewPlanetService&) = delete;
    void Dispose();  // leaves the dispatcher

    // The first view that registers an id holds it; later ones are ignored.
    void Register(Views::PlanetView& view);
    // A view going away: it is forgotten if it holds its id.
    void Unregister(const Views::PlanetView& view);

    // Binds and redraws the view of every planet, hides the views that have no planet, and
    // follows `planetPresenters` (kept by reference) from now on.
    void UpdatePlanetViews(const PlanetMap& planetPresenters);
    // Binds and redraws the one view of `presenter`; logs when there is none.
    void UpdatePlanet(Entities::Planet& presenter);
    // The tap handler of every planet view.
    void InteractPlanet(std::int32_t id);
    void ShowPlanetWindow(Entities::Planet& presenter);
    bool CanBuyPlanet(std::int32_t price) const;
    bool TryBuyPlanet(std::int32_t price);
    // Opens the page of the next (or previous) open planet after the one shown last.
    void NextPlanet(bool next);

    // Completes the purchases whose opening effect has ended.
    void Update() override;

    bool IsFrozen() const { return _freeze; }  // a purchase is under way
    std::int32_t LastShownPlanetId() const { return _lastShownPlanetId; }
    Views::PlanetView* FindView(std::int32_t id) const;

private:
    // The tutorial lets the planet react to a tap at this step.
    bool PassesTutorialGate(std::int32_t id) const;
    Entities::Planet* FindPresenter(std::int32_t id) const;
    void CompletePurchase(Views::PlanetView& view);

    PlayerPocketService& _playerPocket;
    UIService& _uiService;
    TaskService& _taskService;
    SoundService& _soundService;
    Core::UpdateService& _updateService;
    TutorialService& _tutorialService;
    AnalyticsService& _analyticsService;
    Core::Log& _log;

    // A view that leaves keeps its entry as nullptr (removing from the middle of the map would
    // make tearing down n views cost n^2); a view registered again takes its place back.
    Core::OrderedMap<std::int32_t, Views::PlanetView*> _views;
    const PlanetMap* _presenters = nullptr;  // empty until the first UpdatePlanetViews
    std::int32_t _lastShownPlanetId = 0;
    bool _freeze = false;
    bool _registered = false;
};

}  // namespace Services
