// The comet: shown while it flies, turned along its flight, and shot when tapped. The shot
// flies from the main ship's shooting point and steers after the moving comet until it hits;
// the explosion's "Reward" event pays the reward (the burst rising from where the comet was
// on screen at the tap) and hides the comet, its "BlowUp" event ends the shot and removes it.
#pragma once

#include "core/Subscription.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Vector3.h"
#include "views/Shot.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine
namespace Services {
class CometsService;
class SoundService;
}  // namespace Services
namespace UIBasics {
class ColliderButton;
}

namespace Views {

class CometView final : public Engine::Component {
public:
    // What the scene builder sets.
    struct Parts {
        UIBasics::ColliderButton* button = nullptr;  // taps on the comet
        Engine::Transform* main = nullptr;           // the picture, turned along the flight
        Shot::Parts shot;
    };

    explicit CometView(const Parts& parts);

    // Stores both services and registers with the comets service (which hides the comet).
    void Init(Services::CometsService& cometsService, Services::SoundService& soundService);

    // Turns the picture to face along `direction` and shows it.
    void SetDirection(const Engine::Vector3& direction);
    // The tap handler: starts the shot unless one is under way.
    void OnAsteroidClicked();
    // true: the reward moment has come; false: the explosion has ended.
    void BlowUpHandler(bool isReward);

    bool WasShoot() const { return _wasShoot; }

protected:
    void Awake() override;  // hides the shot, finds the picture
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Coroutine Shoot();

    UIBasics::ColliderButton* _button;
    Engine::Transform* _main;
    Shot _shot;
    Services::CometsService* _cometsService = nullptr;
    Services::SoundService* _soundService = nullptr;
    Engine::SpriteRenderer* _meshRenderer = nullptr;
    bool _wasShoot = false;
    bool _wasBlowUp = false;
    bool _wasReward = false;
    Core::Subscription _clickSubscription;
    Core::Subscription _blowUpSubscription;
};

}  // namespace Views
