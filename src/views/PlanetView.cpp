// PlanetView: the three looks, the price label, the halo decision and the opening effect.
#include "views/PlanetView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "engine/Transform.h"
#include "entities/Planet.h"
#include "services/PlayerPocketService.h"
#include "services/TutorialService.h"
#include "services/TutorialSteps.h"
#include "services/ViewPlanetService.h"
#include "settings/PlanetSettings.h"
#include "settings/StaticNames.h"
#include "views/ColliderButton.h"
#include "views/PlanetAvailableEffect.h"
#include "views/ShipView.h"

namespace Views {

namespace {

// Every active object at and below `object`, in hierarchy order.
template <typename Visit>
void WalkActive(Engine::GameObject& object, const Visit& visit) {
    // An inactive object cuts off its whole subtree, not just itself.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    visit(object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        WalkActive(object.Child(i), visit);
    }
}

}  // namespace

PlanetView::PlanetView(const Parts& parts, Services::ViewPlanetService& viewPlanetService,
                       Services::TutorialService& tutorialService,
                       Services::PlayerPocketService& playerPocketService)
    : _id(parts.id),
      _planetModel(parts.planetModel),
      _textMesh(parts.textMesh),
      _unavailableMaterial(parts.unavailableMaterial),
      _planetObject(parts.planetObject),
      _effect(parts.effect),
      _colliderButton(parts.colliderButton),
      _ship(parts.ship),
      _availableEffect(parts.availableEffect),
      _viewPlanetService(viewPlanetService),
      _tutorialService(tutorialService),
      _playerPocketService(playerPocketService) {
    // Paired with the Unregister in the destructor, so the service knows the view for exactly as
    // long as it exists.
    _viewPlanetService.Register(*this);
}

PlanetView::~PlanetView() {
    _viewPlanetService.Unregister(*this);
}

void PlanetView::Awake() {
    _effect.SetActive(false);
    _meshRenderer =
        _planetModel.GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (_meshRenderer != nullptr) {
        // The model's own material is saved before UpdateState can swap in the closed one. Awake
        // therefore has to run before the first UpdateState, which leaves the material alone while
        // no renderer is known.
        _availableMaterial = _meshRenderer->GetMaterial();
    }
    FindRoutePoints();
}

void PlanetView::FindRoutePoints() {
    Engine::GameObject* parent = GetGameObject().Parent();
    // The search starts at the parent, so the route points may be siblings of the planet. Without
    // a parent it covers only this object and what lies below it.
    Engine::GameObject& top = parent != nullptr ? *parent : GetGameObject();
    WalkActive(top, [this](Engine::GameObject& object) {
        // If several active objects share the name, the last one in hierarchy order wins.
        if (object.Name() == START_POINT) {
            _startPoint = &object.GetTransform();
        } else if (object.Name() == END_POINT) {
            _endPoint = &object.GetTransform();
        }
    });
    // The points are switched off only after the walk has finished. Their transforms are kept, and
    // SetPresenter reads the positions from them. A later WalkActive would no longer find them.
    if (_startPoint != nullptr) {
        _startPoint->GetGameObject().SetActive(false);
    }
    if (_endPoint != nullptr) {
        _endPoint->GetGameObject().SetActive(false);
    }
}

void PlanetView::OnEnable() {
    _clickSubscription = _colliderButton.OnClick.Subscribe([this] { Interact(); });
    _tutorialSubscription = _tutorialService.OnNextTutorialStep.Subscribe(
        [this](std::int32_t reward) { TutorialUpdatedHandler(reward); });
    _resourcesSubscription = _playerPocketService.OnResourcesUpdated.Subscribe(
        [this](Settings::ResourceType type) { UpdateAvailableEffect(type); });
    // Tutorial steps and currency changes are missed while the view is disabled, so the label and
    // halo catch up here. The handler ignores the reward, so 0 has no effect.
    TutorialUpdatedHandler(0);
}

void PlanetView::OnDisable() {
    _clickSubscription = {};
    _tutorialSubscription = {};
    _resourcesSubscription = {};
}

void PlanetView::SetUnlockPrice(std::int32_t price) {
    _textMesh.SetText(std::to_string(price));
}

void PlanetView::UpdateState(bool isHidden, bool isAvailable) {
    _planetObject.SetActive(!isHidden);
    // The ship shows only at an open planet; a hidden one has none, whatever isAvailable says.
    _ship.GetGameObject().SetActive(!isHidden && isAvailable);
    if (isHidden) {
        return;
    }
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetMaterial(isAvailable ? _availableMaterial : _unavailableMaterial);
    }
    // None is the value that lets the halo check run. A hidden planet returns before this and
    // leaves the halo's state as it was.
    UpdateAvailableEffect(Settings::ResourceType::None);
    _textMesh.GetGameObject().SetActive(!isAvailable);
}

void PlanetView::SetPresenter(Entities::Planet& planet) {
    _presenter = &planet;
    // The ship gets its route only when both ends were found, so Awake has to come first.
    if (_startPoint != nullptr && _endPoint != nullptr) {
        _ship.SetParameters(_startPoint->Position(), _endPoint->Position(), planet);
    }
}

void PlanetView::Interact() {
    _viewPlanetService.InteractPlanet(_id);
}

void PlanetView::PlayOpenPlanet() {
    StartCoroutine(PlayVfx());
}

Engine::Coroutine PlanetView::PlayVfx() {
    // Set before the first wait, so IsOpening covers the whole effect.
    _opening = true;
    _effect.SetActive(true);
    // However the opening ends, in its time or stopped early (the view hidden or gone), the
    // purchase it holds up goes on, so the service's one-purchase-at-a-time lock is released.
    const EndOfOpening end{*this};
    co_await Engine::WaitSeconds(OPEN_EFFECT_SECONDS);
}

// Runs when the coroutine's locals are destroyed. CanOpen is set last, so by the time it reads
// true the effect is hidden and IsOpening is false.
PlanetView::EndOfOpening::~EndOfOpening() {
    view._effect.SetActive(false);
    view._opening = false;
    view.CanOpen = true;
}

// Needs a bound planet; UpdateAvailableEffect checks that before calling.
bool PlanetView::ShouldShowHalo() const {
    if (_presenter->IsOpen() || _presenter->Settings() == nullptr) {
        return false;
    }
    // Until the tutorial is complete only the first planet may show a halo, even if the player can
    // pay for others.
    if (!_tutorialService.IsTutorialComplete() &&
        _id != Services::ViewPlanetService::FIRST_PLANET) {
        return false;
    }
    return _playerPocketService.CanBuy(
        Data::ResourceDemand{Settings::StaticNames::Soft, _presenter->Settings()->UnlockPrice});
}

void PlanetView::UpdateAvailableEffect(Settings::ResourceType resourceType) {
    // Changes to a specific resource are skipped, as the halo depends only on the soft currency,
    // the tutorial and whether the planet is open. Before SetPresenter there is nothing to decide.
    if (resourceType != Settings::ResourceType::None || _presenter == nullptr) {
        return;
    }
    const bool show = ShouldShowHalo();
    // Acts only on a change. Calling Play again would cut the running loop and start the grow-in
    // anew with every currency update.
    if (show == _availableEffect.IsPlaying()) {
        return;
    }
    if (show) {
        _availableEffect.Play();
    } else {
        _availableEffect.Stop();
    }
}

void PlanetView::TutorialUpdatedHandler(std::int32_t /*reward*/) {
    float alpha = DIM_LABEL_ALPHA;
    if (_tutorialService.IsTutorialComplete() || _id == Services::ViewPlanetService::FIRST_PLANET) {
        // The second planet's price brightens from its own buying step onwards. Later planets stay
        // at half alpha until the whole tutorial is complete.
        alpha = 1.0f;
    } else if (_id == Services::ViewPlanetService::SECOND_PLANET &&
               _tutorialService.TutorialStep() >= Services::TutorialSteps::BUY_SECOND_PLANET) {
        alpha = 1.0f;
    }
    // The label is always tinted white, so only its alpha tells the two states apart.
    Engine::Color color = Engine::Color::White();
    color.a = alpha;
    _textMesh.SetColor(color);
    // Completing the tutorial lifts the first-planet limit in ShouldShowHalo, so the halo is
    // decided again without waiting for a currency change.
    UpdateAvailableEffect(Settings::ResourceType::None);
}

}  // namespace Views
