// Shot: the bullet's flight, its explosion and the reward's burst.
#include "views/Shot.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "services/SoundService.h"
#include "ui/ResourceAnimator.h"
#include "ui/RewardIcons.h"

namespace Views {

// Moves one reusable bullet and sets off its effects; when each step happens is left to the
// caller. A shot goes Fire, then FlyTowards each frame until Reached, then Explode, and Hide at
// the end. The bullet's transform is the only record of the flight, so Fire restarts it from
// anywhere. The trigger name is turned into an id once here.
Shot::Shot(const Parts& parts)
    : _parts(parts), _blowUpTrigger(Engine::Animator::TriggerId(BLOWUP_TRIGGER_NAME)) {}

void Shot::Fire(Services::SoundService& sound) {
    // Placed before it is shown, so it does not appear where the last shot ended.
    _parts.bullet->SetPosition(_parts.startShootPoint->Position());
    _parts.bullet->GetGameObject().SetActive(true);
    sound.PlayShotSound();
}

bool Shot::Reached(const Engine::Vector3& target) const {
    return Engine::Vector3::Distance(_parts.bullet->Position(), target) <= HIT_DISTANCE;
}

void Shot::FlyTowards(const Engine::Vector3& target, float deltaTime) {
    Engine::Transform& bullet = *_parts.bullet;
    bullet.LookAt(target);
    // At 120 units per second a 0.1 second frame allows 12 units; a target 5 units away is met
    // exactly.
    bullet.SetPosition(
        Engine::Vector3::MoveTowards(bullet.Position(), target, deltaTime * BULLET_SPEED));
}

void Shot::Explode(Services::SoundService& sound) {
    sound.PlayBlowUpSound();
    _parts.bulletAnimator->SetTrigger(_blowUpTrigger);
}

void Shot::PlayReward(const Engine::Vector3& screenPoint, const Data::ResourceDemand& reward) {
    ResourceAnimator& burst = *_parts.rewardAnimator;
    burst.SetImagesHolderPosition({screenPoint.x, screenPoint.y});
    burst.Play();
    // The icons are optional: without them the burst still plays.
    if (_parts.rewardIcons != nullptr) {
        _parts.rewardIcons->ShowOn(burst, reward.Id);
    }
}

void Shot::Hide() {
    _parts.bullet->GetGameObject().SetActive(false);
}

Engine::Vector3 Shot::ScreenPoint(const Engine::Vector3& world) const {
    return _parts.camera->WorldToScreenPoint(world);
}

}  // namespace Views
