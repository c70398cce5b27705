// WorldBuilder: the world's objects, their layout and their components' services.
#include "scene/WorldBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "core/StartGameService.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CircleCollider.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextLabel.h"
#include "scene/NebulaBake.h"
#include "scene/SceneArt.h"
#include "settings/PlanetSettings.h"
#include "views/BoosterController.h"
#include "views/ColliderButton.h"
#include "views/MainShipView.h"
#include "views/PlanetAvailableEffect.h"
#include "views/PlanetBoostEffect.h"
#include "views/PlanetOpenEffect.h"
#include "views/PlanetView.h"
#include "views/ScrollWorldComponent.h"
#include "views/ShipPoint.h"
#include "views/ShipView.h"
#include "views/StarBgView.h"
#include "views/TouchComponent.h"

namespace Scene {

namespace {

// Builds the playfield under one inactive root: camera, drag area, backdrop, main ship, planets
// and boost hotspot. Build first measures how far the planets reach, since that extent sizes both
// the drag area and the sky. The World it fills along the way is also how the steps pass objects
// on: the camera rig needs the camera and the drag area, and the stars need the camera. Pictures
// go through FlatSprite, which lays them on the ground and binds them by name. Wake activates the
// root once everything else has been attached.
constexpr float FLAT = 90.0f;  // about x: a picture's plane on the ground, its top up the screen
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;
constexpr int SPARKLES = 4;
constexpr float SPARKLE_SIZE = 2.2f;
constexpr float SPARKLE_RING = 3.6f;                        // from the planet's centre
const Engine::Color HALO_START{1.0f, 0.86f, 0.45f, 0.95f};  // warm gold
const Engine::Color HALO_END{0.55f, 0.85f, 1.0f, 0.55f};    // cool blue, fainter

}  // namespace

// The references are kept and also handed to the components built here, so the input and the
// services must outlive the scene's objects as well as the builder.
WorldBuilder::WorldBuilder(Engine::EngineContext& engine, const Engine::Input& input,
                           Core::MainInstaller& services, SceneArt& art)
    : _engine(engine), _input(input), _services(services), _art(art) {}

// Turns a planet's distance and id into a point on the ground around the main ship. The bearing
// depends on the id and not on the position in the list, so reordering the settings moves nothing,
// while two equal ids would share a bearing. An angle of 90 degrees gives x near 0 and z equal to
// the radius. Build and BuildPlanet both call it and rely on getting the same place.
Engine::Vector3 WorldBuilder::PlanetPlace(const Settings::PlanetSettings& settings) {
    const float radius = PLANET_CLEARANCE + settings.Distance * PLANET_DISTANCE_SCALE;
    const float degrees = FIRST_PLANET_ANGLE + static_cast<float>(settings.Id) * PLANET_ANGLE_STEP;
    const float radians = degrees * DEGREES_TO_RADIANS;
    return {radius * std::cos(radians), 0.0f, radius * std::sin(radians)};
}

// The returned World holds pointers to objects of the engine's scene, so a copy of it refers to
// the same objects.
WorldBuilder::World WorldBuilder::Build() {
    World world;
    world.root = &_engine.GetScene().CreateObject("World");
    // The root stays inactive through the whole build, so services and pointers can be attached
    // before Wake.
    world.root->SetActive(false);

    // The area is a square, so the largest single coordinate counts, not the distance: a planet at
    // x 30, z -40 gives 40, not 50. With no planets this stays 0 and the margin alone sets the
    // extent.
    float farthest = 0.0f;
    for (const Settings::PlanetSettings& settings : _services.Settings().Planets().PlanetsList()) {
        const Engine::Vector3 place = PlanetPlace(settings);
        farthest = std::max({farthest, std::fabs(place.x), std::fabs(place.z)});
    }
    const float halfExtent = farthest + DRAG_MARGIN;

    // The camera and the drag area must come before the rig, and the camera before the backdrop,
    // because those steps read them from the world.
    BuildCamera(world);
    BuildDragArea(world, halfExtent);
    BuildCameraRig(world);
    BuildBackdrop(world, halfExtent);
    BuildMainShip(world);
    Engine::GameObject& planets = world.root->CreateChild("Planets");
    for (const Settings::PlanetSettings& settings : _services.Settings().Planets().PlanetsList()) {
        BuildPlanet(world, planets, settings);
    }
    BuildHotspot(world);
    return world;
}

// The World itself is const here; only the root object it points to changes.
void WorldBuilder::Wake(const World& world) {
    world.root->SetActive(true);
}

// Makes a square picture lying on the ground, its edge `size` long. The turn is local, so the
// parent should be an unturned object: under another flat sprite the child would be turned a
// second time. Callers may move or scale the result afterwards without touching its rotation.
Engine::GameObject& WorldBuilder::FlatSprite(Engine::GameObject& parent, const char* name,
                                             const std::string& spriteName, float size, int order) {
    Engine::GameObject& object = parent.CreateChild(name);
    object.GetTransform().SetLocalEulerAngles({FLAT, 0.0f, 0.0f});
    Engine::Sprite sprite;
    sprite.size = {size, size};
    auto& renderer = object.AddComponent<Engine::SpriteRenderer>(sprite);
    renderer.SetSortingOrder(order);
    _art.Bind(renderer, spriteName);
    return object;
}

void WorldBuilder::BuildCamera(World& world) {
    Engine::GameObject& rig = world.root->CreateChild("Camera");
    rig.GetTransform().SetPosition({0.0f, CAMERA_HEIGHT, 0.0f});
    world.camera = &rig.AddComponent<Engine::Camera>();
    world.camera->SetOrthographicSize(START_ORTHOGRAPHIC_SIZE);
    world.camera->SetDesignAspect(DESIGN_ASPECT);
    world.camera->SetMain(true);
}

// The box is centred on the origin and spans the extent both ways: an extent of 60 gives 120 by
// 120.
void WorldBuilder::BuildDragArea(World& world, float halfExtent) {
    Engine::GameObject& area = world.root->CreateChild("Drag Area");
    area.GetTransform().SetPosition({0.0f, DRAG_PLANE_HEIGHT, 0.0f});
    area.AddComponent<Engine::BoxCollider>(2.0f * halfExtent, 2.0f * halfExtent);
    world.dragArea = &area;
}

// This is a step apart from BuildCamera because the scroll component needs the drag area's
// collider, which is made in between. The touch component comes first, as the scroll component is
// constructed with it.
void WorldBuilder::BuildCameraRig(World& world) {
    Engine::GameObject& rig = world.camera->GetGameObject();
    auto& touch = rig.AddComponent<Views::TouchComponent>(_input);
    rig.AddComponent<Views::ScrollWorldComponent>(
        touch, *world.dragArea->GetComponent<Engine::Collider>(), *world.camera);
}

// Every cloud and star takes its values from the engine's one random generator, so adding,
// removing or reordering a draw changes all the values drawn after it.
void WorldBuilder::BuildBackdrop(World& world, float halfExtent) {
    Engine::GameObject& backdrop = world.root->CreateChild("Backdrop");
    backdrop.GetTransform().SetPosition({0.0f, BACKDROP_HEIGHT, 0.0f});
    Engine::Random& random = _engine.GetRandom();
    std::vector<NebulaBake::Cloud> clouds;
    for (int i = 0; i < NEBULA_COUNT; ++i) {
        NebulaBake::Cloud cloud;
        // The kinds are dealt out in turn, so each one appears as long as there are at least as
        // many clouds as kinds.
        cloud.sprite = Art::SpriteNames::Nebula(i % NEBULA_KINDS);
        cloud.size = random.RangeInclusive(NEBULA_SIZE_MIN, NEBULA_SIZE_MAX);
        cloud.x = random.RangeInclusive(-halfExtent, halfExtent);
        cloud.z = random.RangeInclusive(-halfExtent, halfExtent);
        clouds.push_back(std::move(cloud));
    }
    // The clouds are baked into one picture, so a single renderer draws them all. The callback
    // holds its own copy of the list and does not depend on this call's locals.
    _art.Compose(NEBULAE_PICTURE, [clouds, halfExtent](const SceneArt::Painter& painter) {
        return NebulaBake::Bake(clouds, halfExtent, NEBULA_ALPHA, SKY, painter);
    });
    // The sprite covers the same square the clouds were scattered over, so a cloud's baked
    // position matches its x and z in the world.
    FlatSprite(backdrop, "Nebulae", NEBULAE_PICTURE, 2.0f * halfExtent, NEBULA_ORDER);
    auto& stars = backdrop.AddComponent<Views::StarBgView>();
    stars.SetCamera(*world.camera);
    for (int i = 0; i < STAR_COUNT; ++i) {
        const std::string name = "Star " + std::to_string(i);
        const std::string sprite = Art::SpriteNames::Star(random.Index(6));
        const float size = random.RangeInclusive(STAR_SIZE_MIN, STAR_SIZE_MAX);
        Engine::GameObject& star = FlatSprite(backdrop, name.c_str(), sprite, size, STAR_ORDER);
        // Values in braces are evaluated from left to right, so x is always drawn before z.
        star.GetTransform().SetLocalPosition({random.RangeInclusive(-halfExtent, halfExtent), 0.0f,
                                              random.RangeInclusive(-halfExtent, halfExtent)});
        stars.AddStar(*star.GetComponent<Engine::SpriteRenderer>());
    }
    world.backdrop = &backdrop;
}

// The collider, the button and the view sit on the root, while the hull, boosters and glow are
// children. Moving or scaling a child therefore leaves the tap area where it is.
void WorldBuilder::BuildMainShip(World& world) {
    Engine::GameObject& ship = world.root->CreateChild("Main Ship");
    ship.AddComponent<Engine::CircleCollider>(MAIN_SHIP_TAP_RADIUS);
    auto& button = ship.AddComponent<UIBasics::ColliderButton>(_input);
    // The boosters sit at their scene scale; their picture is sized so that scale fits the hull.
    Engine::GameObject& boosters =
        FlatSprite(ship, "Boosters", Art::SpriteNames::MAIN_SHIP_BOOSTERS,
                   MAIN_SHIP_SIZE / Views::MainShipView::BOOSTERS_SCALE, BOOSTERS_ORDER);
    // The scale cancels the division above: at a scale of 0.5 the picture is made twice the hull's
    // size and shown at exactly that size.
    boosters.GetTransform().SetLocalScale(Engine::Vector3::One() *
                                          Views::MainShipView::BOOSTERS_SCALE);
    Engine::GameObject& hull =
        FlatSprite(ship, "Hull", Art::SpriteNames::MAIN_SHIP_HULL, MAIN_SHIP_SIZE, HULL_ORDER);

    Views::MainShipView::Parts parts;
    parts.colliderButton = &button;
    parts.model = &hull.GetTransform();
    parts.boosters = &boosters.GetTransform();
    parts.effect = &BuildArrivalEffect(ship);
    auto& view = ship.AddComponent<Views::MainShipView>(parts);
    view.Init(_services.Start(), _services.Tutorial());
    world.mainShip = &view;
}

// Builds the glow with one clip lasting as long as the arrival delay and the effect's hold
// together. That length must stay above BRIGHTEST, since the fade divides by the difference.
Engine::Animator& WorldBuilder::BuildArrivalEffect(Engine::GameObject& ship) {
    constexpr float LENGTH = Views::MainShipView::ARRIVAL_DELAY + Views::MainShipView::EFFECT_HOLD;
    constexpr float BRIGHTEST = 0.35f;  // seconds into the flash
    Engine::GameObject& glow =
        FlatSprite(ship, "Arrival", Art::SpriteNames::OPEN_FLASH, ARRIVAL_GLOW_SIZE, ARRIVAL_ORDER);
    // The glow is made transparent at once, so it does not show before the clip is first sampled.
    glow.GetComponent<Engine::SpriteRenderer>()->SetAlpha(0.0f);
    Engine::AnimationClip warp("Warp", LENGTH);
    // The sampler sets alpha and scale outright from the time, so it gives the right look for any
    // moment and in any order. Both constants are read only as values and need no capture; binding
    // one to a reference would require it.
    warp.SetSampler([](Engine::GameObject& object, float time) {
        // Alpha climbs to 1 at 0.35 seconds, then falls evenly to 0 at the end. For a length of 2
        // it is 0.5 at 0.175 and again at 1.175; past the end it is held at 0.
        const float alpha = time < BRIGHTEST
                                ? time / BRIGHTEST
                                : std::max(0.0f, (LENGTH - time) / (LENGTH - BRIGHTEST));
        object.GetComponent<Engine::SpriteRenderer>()->SetAlpha(alpha);
        // The glow grows steadily from 0.4 of its size to 1.2 over the clip.
        object.GetTransform().SetLocalScale(Engine::Vector3::One() * (0.4f + 0.8f * time / LENGTH));
    });
    auto& animator = glow.AddComponent<Engine::Animator>();
    animator.AddClip(std::move(warp));
    // The name must match the clip added above.
    animator.SetRestingClip("Warp");
    return animator;
}

// Builds one planet as a holder with a "View" child and a "Body" beneath it. What belongs to the
// planet hangs on the body, while the route points and the cargo ship hang on the holder, so they
// do not follow changes to the view or body. The planet's view is created last because it takes
// the finished parts.
void WorldBuilder::BuildPlanet(World& world, Engine::GameObject& planets,
                               const Settings::PlanetSettings& settings) {
    const std::string holderName = "Planet " + std::to_string(settings.Id);
    Engine::GameObject& holder = planets.CreateChild(holderName);
    const Engine::Vector3 place = PlanetPlace(settings);
    holder.GetTransform().SetPosition(place);

    Engine::GameObject& viewObject = holder.CreateChild("View");
    Engine::GameObject& body = viewObject.CreateChild("Body");
    body.AddComponent<Engine::CircleCollider>(PLANET_TAP_RADIUS);
    auto& button = body.AddComponent<UIBasics::ColliderButton>(_input);
    Engine::GameObject& model =
        FlatSprite(body, "Model", Art::SpriteNames::Planet(settings.Id), PLANET_SIZE, PLANET_ORDER);

    Engine::GameObject& halo =
        FlatSprite(body, "Halo", Art::SpriteNames::HALO, HALO_SIZE, HALO_ORDER);
    halo.GetTransform().SetLocalScale(Engine::Vector3::One() * HALO_REST_SCALE);
    auto& availableEffect = halo.AddComponent<Views::PlanetAvailableEffect>(HALO_START, HALO_END);
    Engine::GameObject& aura =
        FlatSprite(body, "Boost", Art::SpriteNames::BOOST_AURA, HALO_SIZE, HALO_ORDER);
    auto& auraRenderer = *aura.GetComponent<Engine::SpriteRenderer>();
    // The aura is built with its renderer off; the boost effect receives that renderer along with
    // the planet's id.
    auraRenderer.SetEnabled(false);
    aura.AddComponent<Views::PlanetBoostEffect>(settings.Id, auraRenderer).Init(_services.Boosts());

    Engine::GameObject& price = body.CreateChild("Price");
    // The top of a flat picture points along positive z, so a negative z puts the price below the
    // planet on the screen.
    price.GetTransform().SetLocalPosition({0.0f, 0.0f, -PRICE_OFFSET});
    // The label does not come from FlatSprite, so it needs the same turn onto the ground here.
    price.GetTransform().SetLocalEulerAngles({FLAT, 0.0f, 0.0f});
    auto& label = price.AddComponent<Engine::TextLabel>();
    label.SetFontSize(PRICE_FONT_SIZE);
    label.SetBold(true);
    label.SetSortingOrder(PRICE_ORDER);

    Engine::GameObject& effect = body.CreateChild("Effect");
    BuildOpenEffect(effect);

    // The route runs from beside the main ship out to the near side of the planet.
    const Engine::Vector3 outward = place.Normalized();
    // The points are set in world space although the holder is their parent; as local positions
    // they would be shifted by the planet's own place. For a planet 40 away with gaps of 8 and 6,
    // the route runs from 8 to 34 along the same line. The planet must stand off the origin for
    // that direction to exist.
    Engine::GameObject& start = holder.CreateChild(Views::PlanetView::START_POINT);
    start.GetTransform().SetPosition(outward * ROUTE_START_GAP);
    start.AddComponent<Views::ShipPoint>();
    Engine::GameObject& end = holder.CreateChild(Views::PlanetView::END_POINT);
    end.GetTransform().SetPosition(place - outward * ROUTE_END_GAP);
    end.AddComponent<Views::ShipPoint>();

    Engine::GameObject& shipObject = holder.CreateChild("Ship");
    // Liveries repeat by id: with 3 of them, planets 0 and 3 would share one.
    const std::string livery = Art::SpriteNames::CargoShip(settings.Id % CARGO_LIVERIES);
    FlatSprite(shipObject, "Hull", livery, CARGO_SHIP_SIZE, CARGO_ORDER);
    auto& ship = shipObject.AddComponent<Views::ShipView>();
    ship.Init(_services.Updates());

    // Designated initialisers must keep the order in which the fields are declared, so a new part
    // goes in at its declared position.
    const Views::PlanetView::Parts parts{
        .id = settings.Id,
        .planetModel = model.GetTransform(),
        .textMesh = label,
        .unavailableMaterial = _art.Material(Art::SpriteNames::ClosedPlanet(settings.Id)),
        .planetObject = body,
        .effect = effect,
        .colliderButton = button,
        .ship = ship,
        .availableEffect = availableEffect};
    auto& view = viewObject.AddComponent<Views::PlanetView>(
        parts, _services.PlanetViews(), _services.Tutorial(), _services.Pocket());
    // Other builders find planets through this map. If an id came twice, the later view would
    // replace the earlier one here, though both planets would stay in the scene.
    world.planets[settings.Id] = &view;
}

// The flash and the ring share one sorting order and the sparkles lie one above them.
void WorldBuilder::BuildOpenEffect(Engine::GameObject& effect) {
    auto* flash =
        FlatSprite(effect, "Flash", Art::SpriteNames::OPEN_FLASH, PLANET_SIZE * 1.2f, EFFECT_ORDER)
            .GetComponent<Engine::SpriteRenderer>();
    auto* ring =
        FlatSprite(effect, "Ring", Art::SpriteNames::OPEN_RING, PLANET_SIZE * 1.3f, EFFECT_ORDER)
            .GetComponent<Engine::SpriteRenderer>();
    std::vector<Engine::SpriteRenderer*> sparkles;
    for (int i = 0; i < SPARKLES; ++i) {
        const std::string name = "Sparkle " + std::to_string(i);
        Engine::GameObject& sparkle = FlatSprite(
            effect, name.c_str(), Art::SpriteNames::OPEN_SPARKLE, SPARKLE_SIZE, EFFECT_ORDER + 1);
        // The sparkles stand at 45, 135, 225 and 315 degrees, the first about 2.55 along both x
        // and z. The 90 degree step suits exactly four: a fifth would land on the first.
        const float radians = (45.0f + 90.0f * static_cast<float>(i)) * DEGREES_TO_RADIANS;
        sparkle.GetTransform().SetLocalPosition(
            {SPARKLE_RING * std::cos(radians), 0.0f, SPARKLE_RING * std::sin(radians)});
        sparkles.push_back(sparkle.GetComponent<Engine::SpriteRenderer>());
    }
    // The effect gets pointers to renderers on its own child objects, so those children must stay
    // for as long as it uses them.
    effect.AddComponent<Views::PlanetOpenEffect>(*flash, *ring, std::move(sparkles));
}

// The hotspot has a fixed place that plays no part in the measured extent, so moving it far out
// does not widen the drag area or the sky.
void WorldBuilder::BuildHotspot(World& world) {
    Engine::GameObject& hotspot = world.root->CreateChild("Boost Hotspot");
    hotspot.GetTransform().SetPosition(HOTSPOT_PLACE);
    hotspot.AddComponent<Engine::CircleCollider>(HOTSPOT_TAP_RADIUS);
    auto& button = hotspot.AddComponent<UIBasics::ColliderButton>(_input);
    hotspot.AddComponent<Views::BoosterController>(button).Init(_services.UI());
    // The picture is a child, so its turn onto the ground leaves the object with the collider and
    // the button unturned.
    FlatSprite(hotspot, "Beacon", Art::SpriteNames::BOOST_HOTSPOT, HOTSPOT_SIZE, HOTSPOT_ORDER);
    world.hotspot = &hotspot;
}

}  // namespace Scene
