// The projectile a comet or an asteroid is shot with, and its reward burst: it starts at the
// main ship's shooting point, flies at a fixed speed towards its target without ever stepping
// past it (so every shot arrives, however long a frame), and explodes through the clip on its
// object, whose two events its owner hears through the BlowUpEvent beside it.
#pragma once

#include <cstdint>

#include "data/ResourceDemand.h"
#include "engine/Vector3.h"

namespace Engine {
class Animator;
class Camera;
class Transform;
}  // namespace Engine
namespace Services {
class SoundService;
}

namespace Views {

class BlowUpEvent;
class ResourceAnimator;
class RewardIcons;

class Shot {
public:
    static constexpr const char* BLOWUP_TRIGGER_NAME = "BlowUp";
    static constexpr float BULLET_SPEED = 120.0f;  // world units per second
    static constexpr float HIT_DISTANCE = 3.0f;    // the explosion starts this close

    // What the scene builder sets.
    struct Parts {
        Engine::Camera* camera = nullptr;  // the world camera
        Engine::Transform* startShootPoint = nullptr;
        Engine::Transform* bullet = nullptr;  // carries the explosion clip
        Engine::Animator* bulletAnimator = nullptr;
        BlowUpEvent* blowUpEvent = nullptr;  // on the bullet's object
        ResourceAnimator* rewardAnimator = nullptr;
        const RewardIcons* rewardIcons = nullptr;  // the burst shows the resource paid
    };

    explicit Shot(const Parts& parts);

    // Shows the bullet at the shooting point and plays the shot sound.
    void Fire(Services::SoundService& sound);
    bool Reached(const Engine::Vector3& target) const;
    // Turns the bullet towards `target` and moves it on by one frame of `deltaTime` seconds.
    void FlyTowards(const Engine::Vector3& target, float deltaTime);
    // Plays the blow-up sound and starts the explosion.
    void Explode(Services::SoundService& sound);
    // The burst of `reward` from `screenPoint` (frame pixels, as the camera gave them).
    void PlayReward(const Engine::Vector3& screenPoint, const Data::ResourceDemand& reward);
    void Hide();

    // Where `world` is seen now, in frame pixels.
    Engine::Vector3 ScreenPoint(const Engine::Vector3& world) const;
    BlowUpEvent& Events() const { return *_parts.blowUpEvent; }

private:
    Parts _parts;
    std::uint32_t _blowUpTrigger;
};

}  // namespace Views
