// One planet in the world: hidden (not the player's yet), closed (greyed, with its price and,
// when affordable, a halo) or open (its own look and its cargo ship). Taps go to the planet
// views service; a purchase plays the opening effect before the service completes it.
#pragma once

#include <cstdint>
#include <memory>

#include "core/Subscription.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Material.h"
#include "settings/ResourceType.h"

namespace Engine {
class GameObject;
class SpriteRenderer;
class TextLabel;
class Transform;
}  // namespace Engine
namespace Entities {
class Planet;
}
namespace UIBasics {
class ColliderButton;
}
namespace Services {
class PlayerPocketService;
class TutorialService;
class ViewPlanetService;
}  // namespace Services

namespace Views {

class PlanetAvailableEffect;
class ShipView;

class PlanetView final : public Engine::Component {
public:
    static constexpr float OPEN_EFFECT_SECONDS = 2.7f;
    static constexpr float DIM_LABEL_ALPHA = 0.5f;  // a price the tutorial does not offer yet
    static constexpr const char* START_POINT = "Start";
    static constexpr const char* END_POINT = "End";

    // What the scene sets up for the view; every part is there.
    struct Parts {
        std::int32_t id;
        Engine::Transform& planetModel;  // its first sprite below is re-skinned
        Engine::TextLabel& textMesh;     // the unlock price
        std::shared_ptr<const Engine::Material> unavailableMaterial;  // the closed look
        Engine::GameObject& planetObject;          // shown whenever the planet is not hidden
        Engine::GameObject& effect;                // the opening effect
        UIBasics::ColliderButton& colliderButton;  // taps on the planet
        ShipView& ship;
        PlanetAvailableEffect& availableEffect;
    };

    // Registers with the planet views service.
    PlanetView(const Parts& parts, Services::ViewPlanetService& viewPlanetService,
               Services::TutorialService& tutorialService,
               Services::PlayerPocketService& playerPocketService);
    ~PlanetView() override;

    void SetUnlockPrice(std::int32_t price);
    // One of the three looks; `isAvailable` is true for an open planet.
    void UpdateState(bool isHidden, bool isAvailable);
    // Binds the planet and hands the ship its route as the route points stand now.
    void SetPresenter(Entities::Planet& planet);
    void Interact();
    void PlayOpenPlanet();  // the opening effect; CanOpen is set when it ends
    // Starts or stops the halo when the currencies changed (`resourceType` None).
    void UpdateAvailableEffect(Settings::ResourceType resourceType);
    // The price label's tint for the tutorial step, then the halo.
    void TutorialUpdatedHandler(std::int32_t reward);

    std::int32_t Id() const { return _id; }
    bool HasPresenter() const { return _presenter != nullptr; }
    const Entities::Planet* Presenter() const { return _presenter; }
    bool IsOpening() const { return _opening; }  // the opening effect is running

    bool CanOpen = false;  // the effect has ended; read and cleared by the service

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Ends the opening when the effect's coroutine ends, whichever way it does.
    struct EndOfOpening {
        PlanetView& view;
        ~EndOfOpening();
    };

    Engine::Coroutine PlayVfx();
    void FindRoutePoints();
    bool ShouldShowHalo() const;

    std::int32_t _id;
    Engine::Transform& _planetModel;
    Engine::TextLabel& _textMesh;
    std::shared_ptr<const Engine::Material> _unavailableMaterial;
    Engine::GameObject& _planetObject;
    Engine::GameObject& _effect;
    UIBasics::ColliderButton& _colliderButton;
    ShipView& _ship;
    PlanetAvailableEffect& _availableEffect;

    Services::ViewPlanetService& _viewPlanetService;
    Services::TutorialService& _tutorialService;
    Services::PlayerPocketService& _playerPocketService;

    // Optional: found below the model, the route's ends in the scene, the planet once bound.
    Engine::SpriteRenderer* _meshRenderer = nullptr;
    std::shared_ptr<const Engine::Material> _availableMaterial;  // the model's own look
    Engine::Transform* _startPoint = nullptr;
    Engine::Transform* _endPoint = nullptr;
    Entities::Planet* _presenter = nullptr;
    bool _opening = false;

    Core::Subscription _clickSubscription;
    Core::Subscription _tutorialSubscription;
    Core::Subscription _resourcesSubscription;
};

}  // namespace Views
