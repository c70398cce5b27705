// The asteroid: it waits at its place, spinning slowly with a gentle wobble, until tapped. The
// shot flies from the main ship's shooting point along the aim taken at the tap; the
// explosion's "Reward" event pays the reward and hides the rock, its "BlowUp" event ends the
// shot and destroys the asteroid, which starts the cooldown for the next.
#pragma once

#include "core/Subscription.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "views/Shot.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine
namespace Services {
class AsteroidsService;
class SoundService;
}  // namespace Services
namespace UIBasics {
class ColliderButton;
}

namespace Views {

class AsteroidView final : public Engine::Component {
public:
    static constexpr float SPEED = 10.0f;           // spin, degrees per second
    static constexpr float WOBBLE_DEGREES = 18.0f;  // the tilt the rock nods through
    static constexpr float WOBBLE_RATE = 1.3f;      // radians of the nod per second
    static constexpr float FLAT = 90.0f;            // a picture lying on the ground

    // What the scene builder sets.
    struct Parts {
        UIBasics::ColliderButton* button = nullptr;  // taps on the asteroid
        Engine::Transform* model = nullptr;          // the rock's picture, which tumbles
        Shot::Parts shot;
    };

    explicit AsteroidView(const Parts& parts);

    // Stores both services and registers with the asteroids service (which hides the asteroid).
    void Init(Services::AsteroidsService& asteroidsService, Services::SoundService& soundService);

    // The tap handler: starts the shot unless one is under way.
    void OnAsteroidClicked();
    // true: the reward moment has come; false: the explosion has ended.
    void BlowUpHandler(bool isReward);

    bool WasShoot() const { return _wasShoot; }

protected:
    void Awake() override;  // hides the shot, finds the picture
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;  // the tumble

private:
    Engine::Coroutine Shoot();

    UIBasics::ColliderButton* _button;
    Engine::Transform* _model;
    Shot _shot;
    Services::AsteroidsService* _asteroidsService = nullptr;
    Services::SoundService* _soundService = nullptr;
    Engine::SpriteRenderer* _meshRenderer = nullptr;
    float _spin = 0.0f;         // degrees
    float _wobblePhase = 0.0f;  // radians
    bool _wasShoot = false;
    bool _wasBlowUp = false;
    bool _wasReward = false;
    Core::Subscription _clickSubscription;
    Core::Subscription _blowUpSubscription;
};

}  // namespace Views
