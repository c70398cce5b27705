// Builds what crosses the sky once comets and asteroids are researched, as a scene file would
// lay it out: the comet lanes across the part of the world the player looks at, the places an
// asteroid may wait at, the comet and the asteroid with their shots and explosions, the main
// ship's shooting point, and the two reward bursts on the overlay. Built into the inactive
// world after the overlay, so every component has its services before it wakes.
//
//   World/Main Ship/Shooting Point      where every shot starts, at the ship's nose
//   World/Comet Lanes/Lane N            CometSpawnPair: Entry, Exit
//   World/Comet                         CometView, its collider and ColliderButton
//   World/Comet/Main/Picture            the comet, head first along its flight
//   World/Comet/Shot                    the shot's explosion clip and BlowUpEvent: Trail, Blast
//   World/Asteroid Places/Place N
//   World/Asteroid                      AsteroidView, its collider and ColliderButton
//   World/Asteroid/Model                the tumbling rock
//   World/Asteroid/Shot                 as the comet's
//   UI/Bursts/Comet Reward, UI/Bursts/Asteroid Reward
#pragma once

#include <memory>
#include <string>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "scene/OverlayBuilder.h"
#include "scene/WorldBuilder.h"
#include "ui/RewardIcons.h"
#include "views/Shot.h"

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine
namespace Views {
class AsteroidView;
class CometView;
class ResourceAnimator;
}  // namespace Views

namespace Scene {

class SceneArt;

class SkyBuilder {
public:
    // World units; the comet and the asteroid fly above the planets, so a tap finds them first.
    static constexpr float SKY_HEIGHT = 2.0f;
    struct Lane {
        Engine::Vector3 entry, exit;
    };
    // Each lane enters beyond a phone's sides at the start zoom and crosses the view, clear
    // of the main ship in the middle.
    static constexpr Lane LANES[] = {
        {{-30.0f, SKY_HEIGHT, 30.0f}, {30.0f, SKY_HEIGHT, 8.0f}},
        {{30.0f, SKY_HEIGHT, -4.0f}, {-30.0f, SKY_HEIGHT, -24.0f}},
        {{30.0f, SKY_HEIGHT, 26.0f}, {-30.0f, SKY_HEIGHT, 14.0f}},
        {{-30.0f, SKY_HEIGHT, -14.0f}, {30.0f, SKY_HEIGHT, -28.0f}},
    };
    // Between the start planets and the boost hotspot, in view at the start zoom.
    static constexpr Engine::Vector3 ASTEROID_PLACES[] = {
        {14.0f, SKY_HEIGHT, -13.0f},
        {12.0f, SKY_HEIGHT, 13.0f},
        {-14.0f, SKY_HEIGHT, -4.0f},
        {-16.0f, SKY_HEIGHT, 20.0f},
    };
    static constexpr Engine::Vector3 SHOOTING_POINT{0.0f, SKY_HEIGHT, 5.5f};  // from the ship
    static constexpr Engine::Vector2 COMET_SIZE{10.0f, 5.0f};  // the picture is twice as wide
    static constexpr float COMET_HEAD_OFFSET = 3.0f;  // the picture's centre behind the head
    static constexpr float COMET_TAP_RADIUS = 3.2f;
    static constexpr float ASTEROID_SIZE = 6.0f;
    static constexpr float ASTEROID_TAP_RADIUS = 3.2f;
    static constexpr Engine::Vector2 SHOT_SIZE{4.4f, 2.2f};
    static constexpr float BLAST_SIZE = 9.0f;
    static constexpr int ASTEROID_KIND = 1;  // the asteroid art drawn for every asteroid
    // The explosion: eight frames, the reward at the third, the end with the last.
    static constexpr const char* BLAST_CLIP = "Blast";
    static constexpr const char* FLYING_CLIP = "Flying";  // the shot's resting clip
    static constexpr int BLAST_FRAMES = 8;
    static constexpr float BLAST_SECONDS = 0.6f;
    static constexpr float REWARD_AT = 0.15f;
    static constexpr float BLAST_SCALE_FROM = 0.7f;
    static constexpr float BLAST_SCALE_TO = 1.3f;

    // Sorting orders: above the planets, below the planet opening effect's sparkles.
    static constexpr int COMET_ORDER = 3;
    static constexpr int ASTEROID_ORDER = 3;
    static constexpr int SHOT_ORDER = 11;
    static constexpr int BLAST_ORDER = 12;

    struct Sky {
        Views::CometView* comet = nullptr;
        Views::AsteroidView* asteroid = nullptr;
        Engine::Transform* shootingPoint = nullptr;
        Views::ResourceAnimator* cometBurst = nullptr;
        Views::ResourceAnimator* asteroidBurst = nullptr;
        std::unique_ptr<Views::RewardIcons> rewardIcons;  // the pictures the bursts show
    };

    SkyBuilder(const Engine::Input& input, Core::MainInstaller& services, SceneArt& art);
    ~SkyBuilder();

    Sky Build(const WorldBuilder::World& world, const OverlayBuilder::Overlay& overlay);

private:
    void BuildLanes(Engine::GameObject& worldRoot);
    void BuildPlaces(Engine::GameObject& worldRoot);
    static Views::Shot::Parts ShotParts(const Sky& sky, const WorldBuilder::World& world,
                                        Engine::GameObject& shot, Views::ResourceAnimator& burst);
    void BuildComet(Sky& sky, const WorldBuilder::World& world);
    void BuildAsteroid(Sky& sky, const WorldBuilder::World& world);
    // A shot under `owner`: its trail, its blast and the clip that turns one into the other.
    Engine::GameObject& BuildShot(Engine::GameObject& owner);
    // A child showing `spriteName` lying on the ground, its picture's right along the
    // parent's facing.
    Engine::GameObject& Picture(Engine::GameObject& parent, const char* name,
                                const std::string& spriteName, Engine::Vector2 size, int order);
    void BuildBursts(Sky& sky, const OverlayBuilder::Overlay& overlay);

    const Engine::Input& _input;
    Core::MainInstaller& _services;
    SceneArt& _art;
};

}  // namespace Scene
