// SkyBuilder: the comet, the asteroid, their lanes and places, shots and reward bursts.
#include "scene/SkyBuilder.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "engine/Animator.h"
#include "engine/CircleCollider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "scene/BurstBuilder.h"
#include "scene/SceneArt.h"
#include "settings/StaticNames.h"
#include "ui/PanelNames.h"
#include "ui/ResourceAnimator.h"
#include "ui/RewardIcons.h"
#include "views/AsteroidView.h"
#include "views/AsteroidsPointsContainer.h"
#include "views/BlowUpEvent.h"
#include "views/ColliderButton.h"
#include "views/CometSpawnPair.h"
#include "views/CometView.h"
#include "views/CometsSpawnPairsHolder.h"
#include "views/MainShipView.h"

namespace Scene {

namespace {

// A picture on the ground, turned a quarter about the vertical so that its right (where the
// comet's head and the shot's tip are drawn) points along its parent's facing.
const Engine::Vector3 ALONG_FACING{90.0f, -90.0f, 0.0f};
// Where reward icons fly, below the canvas: each currency to its counter, resources to the
// bar's resources button (to the soft counter where there is no bar: no renderer, no panel).
constexpr const char* SOFT_DESTINATION = "Counters/Soft";
constexpr const char* HARD_DESTINATION = "Counters/Hard";
// Built from the panel's object name, so it follows that name if it changes; the `Main/Bar/` part
// must match the interface's hierarchy.
const std::string RESOURCES_DESTINATION =
    std::string("Main/Bar/") + Views::PanelObjectName(Views::PanelType::Resources);

// Paths start below the overlay's root. The result is null both when the object is missing and
// when it has no RectTransform, so the caller can choose a fallback.
Engine::UI::RectTransform* Find(const OverlayBuilder::Overlay& overlay, const std::string& path) {
    Engine::GameObject* found = overlay.root->FindChild(path);
    return found != nullptr ? found->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

// For elements the sky cannot do without: a wrong path stops the build with its name in the error,
// rather than leaving a null destination to be met in play.
Engine::UI::RectTransform& Element(const OverlayBuilder::Overlay& overlay,
                                   const std::string& path) {
    Engine::UI::RectTransform* rect = Find(overlay, path);
    if (rect == nullptr) {
        throw std::logic_error("no interface element " + path);
    }
    return *rect;
}

}  // namespace

SkyBuilder::SkyBuilder(const Engine::Input& input, Core::MainInstaller& services, SceneArt& art)
    : _input(input), _services(services), _art(art) {}

SkyBuilder::~SkyBuilder() = default;

// The shooting point and the bursts come first, because ShotParts copies their pointers out of
// `sky` when the comet and the asteroid are built.
SkyBuilder::Sky SkyBuilder::Build(const WorldBuilder::World& world,
                                  const OverlayBuilder::Overlay& overlay) {
    Sky sky;
    Engine::GameObject& ship = world.mainShip->GetGameObject();
    // A child of the ship with a local position, so the point from which shots start follows the
    // ship.
    Engine::GameObject& point = ship.CreateChild("Shooting Point");
    point.GetTransform().SetLocalPosition(SHOOTING_POINT);
    sky.shootingPoint = &point.GetTransform();
    BuildBursts(sky, overlay);
    BuildLanes(*world.root);
    BuildPlaces(*world.root);
    BuildComet(sky, world);
    BuildAsteroid(sky, world);
    return sky;
}

void SkyBuilder::BuildBursts(Sky& sky, const OverlayBuilder::Overlay& overlay) {
    sky.rewardIcons = std::make_unique<Views::RewardIcons>();
    // The callbacks below keep this raw pointer. Returning `sky` moves the owning pointer but not
    // the object, so the address stays good as long as the caller keeps the Sky's icons alive
    // until the pictures are delivered.
    Views::RewardIcons* icons = sky.rewardIcons.get();
    Engine::UI::RectTransform* resources = Find(overlay, RESOURCES_DESTINATION);
    if (resources == nullptr) {
        resources = &Element(overlay, SOFT_DESTINATION);
    }
    // Rewards without a destination of their own fly here; the two currencies are then given their
    // counters.
    icons->SetDefaultDestination(*resources);
    icons->SetDestination(Settings::StaticNames::Soft, Element(overlay, SOFT_DESTINATION));
    icons->SetDestination(Settings::StaticNames::Hard, Element(overlay, HARD_DESTINATION));

    const auto& rewards = _services.Settings().MainGameConfig().AsteroidsRewards;
    for (const std::string& id : rewards) {
        // The id is captured by copy because the callback may run long after this loop. No element
        // is named, so the picture is handed out at the first DeliverShown or in Realise,
        // whichever comes first.
        _art.WhenPainted(Art::SpriteNames::Resource(id),
                         [icons, id](Engine::TextureHandle texture) {
                             Engine::Sprite sprite;
                             sprite.texture = texture;
                             icons->Set(id, sprite);
                         });
    }
    BurstBuilder bursts(_art);
    // The list of rewards must not be empty, since front() needs an element. Both bursts are built
    // with this first picture.
    const std::string first = Art::SpriteNames::Resource(rewards.front());
    sky.cometBurst = &bursts.Build(*overlay.bursts, "Comet Reward", *resources, first);
    sky.asteroidBurst = &bursts.Build(*overlay.bursts, "Asteroid Reward", *resources, first);
}

// Lanes are named from 0 in the order of LANES. An Entry and an Exit are placed before their pair
// component is added, and the holder is added after the last lane, so the hierarchy is complete
// when Init runs.
void SkyBuilder::BuildLanes(Engine::GameObject& worldRoot) {
    Engine::GameObject& lanes = worldRoot.CreateChild("Comet Lanes");
    int index = 0;
    for (const Lane& lane : LANES) {
        Engine::GameObject& pair = lanes.CreateChild("Lane " + std::to_string(index++));
        // World positions, so the constants hold even if a parent object is moved from the origin
        // before this point.
        pair.CreateChild("Entry").GetTransform().SetPosition(lane.entry);
        pair.CreateChild("Exit").GetTransform().SetPosition(lane.exit);
        pair.AddComponent<Views::CometSpawnPair>();
    }
    lanes.AddComponent<Views::CometsSpawnPairsHolder>().Init(_services.Comets());
}

// As with the lanes, the places stand in world positions under their parent before the container
// is added and initialised.
void SkyBuilder::BuildPlaces(Engine::GameObject& worldRoot) {
    Engine::GameObject& places = worldRoot.CreateChild("Asteroid Places");
    int index = 0;
    for (const Engine::Vector3& place : ASTEROID_PLACES) {
        places.CreateChild("Place " + std::to_string(index++)).GetTransform().SetPosition(place);
    }
    places.AddComponent<Views::AsteroidsPointsContainer>().Init(_services.Asteroids());
}

// The sprite starts with a size and no texture. Bind fills in the texture alone, now or later, so
// the size and sorting order set here remain.
Engine::GameObject& SkyBuilder::Picture(Engine::GameObject& parent, const char* name,
                                        const std::string& spriteName, Engine::Vector2 size,
                                        int order) {
    Engine::GameObject& object = parent.CreateChild(name);
    object.GetTransform().SetLocalEulerAngles(ALONG_FACING);
    Engine::Sprite sprite;
    sprite.size = size;
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    _art.Bind(renderer, spriteName);
    return object;
}

// Builds one shot with two looks on separate children: the trail while it flies and the blast once
// it hits. The clips' samplers switch between them, so exactly one is enabled after either has
// run. The comet and the asteroid get a shot each.
Engine::GameObject& SkyBuilder::BuildShot(Engine::GameObject& owner) {
    Engine::GameObject& shot = owner.CreateChild("Shot");
    auto* trail = Picture(shot, "Trail", Art::SpriteNames::SHOT, SHOT_SIZE, SHOT_ORDER)
                      .GetComponent<Engine::SpriteRenderer>();
    auto* blast = Picture(shot, "Blast", Art::SpriteNames::Explosion(0), {BLAST_SIZE, BLAST_SIZE},
                          BLAST_ORDER)
                      .GetComponent<Engine::SpriteRenderer>();
    // The looks are fetched now, so that the art knows of every blast frame before the first
    // explosion. They may still be without textures; the art fills them in place, and the copies
    // held by the sampler see it.
    std::vector<std::shared_ptr<const Engine::Material>> frames;
    for (int frame = 0; frame < BLAST_FRAMES; ++frame) {
        frames.push_back(_art.Material(Art::SpriteNames::Explosion(frame)));
    }

    // This clip has no length because nothing in it changes with time: it just sets the flying
    // state.
    Engine::AnimationClip flying(FLYING_CLIP, 0.0f);
    flying.SetSampler([trail, blast](Engine::GameObject&, float) {
        trail->SetEnabled(true);
        blast->SetEnabled(false);
    });
    Engine::AnimationClip explode(BLAST_CLIP, BLAST_SECONDS);
    // Both events are named by BlowUpEvent, which is added to the same object below. The blow-up
    // event falls at the very end of the clip, when the blast has reached its full scale.
    explode.AddEvent(REWARD_AT, Views::BlowUpEvent::REWARD_EVENT);
    explode.AddEvent(BLAST_SECONDS, Views::BlowUpEvent::BLOW_UP_EVENT);
    explode.SetSampler([trail, blast, frames](Engine::GameObject&, float time) {
        const float share = time / BLAST_SECONDS;
        // At the end of the clip the share is 1 and the product equals the number of frames, one
        // past the last index. With 8 frames, for example, a share of 0.5 gives frame 4, and a
        // share of 1 gives 8, brought back to 7.
        const int frame = std::min(BLAST_FRAMES - 1, static_cast<int>(share * BLAST_FRAMES));
        trail->SetEnabled(false);
        blast->SetEnabled(true);
        blast->SetMaterial(frames[static_cast<std::size_t>(frame)]);
        // The scale runs in a straight line with time, the same on each axis: halfway through the
        // clip it is the mean of the two limits.
        blast->GetTransform().SetLocalScale(
            Engine::Vector3::One() *
            (BLAST_SCALE_FROM + (BLAST_SCALE_TO - BLAST_SCALE_FROM) * share));
    });
    auto& animator = shot.AddComponent<Engine::Animator>();
    animator.AddClip(std::move(flying));
    animator.AddClip(std::move(explode));
    // Without a trigger the shot rests in the flying state, so the blast stays hidden until it is
    // wanted.
    animator.SetRestingClip(FLYING_CLIP);
    // The trigger's name comes from Views::Shot, so the view and the animator cannot drift apart.
    animator.AddTrigger(Views::Shot::BLOWUP_TRIGGER_NAME, BLAST_CLIP);
    shot.AddComponent<Views::BlowUpEvent>();
    return shot;
}

// Finds the animator and the event component on the shot by type, so the shot must come from
// BuildShot. The parts hold plain pointers and own nothing; the icons and the shooting point are
// shared by both targets, while the burst is passed in.
Views::Shot::Parts SkyBuilder::ShotParts(const Sky& sky, const WorldBuilder::World& world,
                                         Engine::GameObject& shot, Views::ResourceAnimator& burst) {
    Views::Shot::Parts parts;
    parts.camera = world.camera;
    parts.startShootPoint = sky.shootingPoint;
    parts.bullet = &shot.GetTransform();
    parts.bulletAnimator = shot.GetComponent<Engine::Animator>();
    parts.blowUpEvent = shot.GetComponent<Views::BlowUpEvent>();
    parts.rewardAnimator = &burst;
    parts.rewardIcons = sky.rewardIcons.get();
    return parts;
}

void SkyBuilder::BuildComet(Sky& sky, const WorldBuilder::World& world) {
    Engine::GameObject& comet = world.root->CreateChild("Comet");
    // The tap area is this circle on the comet's root, independent of the picture's size.
    comet.AddComponent<Engine::CircleCollider>(COMET_TAP_RADIUS);
    auto& button = comet.AddComponent<UIBasics::ColliderButton>(_input);
    Engine::GameObject& main = comet.CreateChild("Main");
    Engine::GameObject& picture =
        Picture(main, "Picture", Art::SpriteNames::COMET, COMET_SIZE, COMET_ORDER);
    // Moves the picture back along the facing by the head's offset, so that the comet's head, not
    // the middle of the picture, lies at Main's origin.
    picture.GetTransform().SetLocalPosition({0.0f, 0.0f, -COMET_HEAD_OFFSET});
    // The shot hangs from the comet's root beside Main, so moving or hiding Main does not affect
    // it.
    Engine::GameObject& shot = BuildShot(comet);

    Views::CometView::Parts parts;
    parts.button = &button;
    parts.main = &main.GetTransform();
    parts.shot = ShotParts(sky, world, shot, *sky.cometBurst);
    sky.comet = &comet.AddComponent<Views::CometView>(parts);
    sky.comet->Init(_services.Comets(), _services.Sound());
}

// Follows the comet's steps with its own collider, shot and burst. There is no Main in between:
// the view gets the picture's own transform as its model, which already carries the ALONG_FACING
// turn.
void SkyBuilder::BuildAsteroid(Sky& sky, const WorldBuilder::World& world) {
    Engine::GameObject& asteroid = world.root->CreateChild("Asteroid");
    asteroid.AddComponent<Engine::CircleCollider>(ASTEROID_TAP_RADIUS);
    auto& button = asteroid.AddComponent<UIBasics::ColliderButton>(_input);
    Engine::GameObject& model =
        Picture(asteroid, "Model", Art::SpriteNames::Asteroid(ASTEROID_KIND),
                {ASTEROID_SIZE, ASTEROID_SIZE}, ASTEROID_ORDER);
    Engine::GameObject& shot = BuildShot(asteroid);

    Views::AsteroidView::Parts parts;
    parts.button = &button;
    parts.model = &model.GetTransform();
    parts.shot = ShotParts(sky, world, shot, *sky.asteroidBurst);
    sky.asteroid = &asteroid.AddComponent<Views::AsteroidView>(parts);
    sky.asteroid->Init(_services.Asteroids(), _services.Sound());
}

}  // namespace Scene
