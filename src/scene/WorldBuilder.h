// Builds the world, as a scene file would lay it out: the camera rig above the ground, the
// drag area under everything, the star backdrop, the main ship in the middle, every configured
// planet at its place with its route points and cargo ship, and the boost hotspot. Components
// get their services before they first run: the world is built inactive and woken by Wake.
//
//   World/Camera                       the orthographic world camera (the rig pans it)
//   World/Drag Area                    the fixed plane the finger drags over
//   World/Backdrop                     StarBgView, which twinkles every star below it
//   World/Backdrop/Nebulae, Star N
//   World/Main Ship                    (Hull, Boosters)
//   World/Planets/Planet N             at the planet's place: View (Body: Model, Halo, Price,
//                                      Effect), Start, End, Ship
//   World/Boost Hotspot
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Image.h"
#include "engine/Vector3.h"

namespace Core {
class MainInstaller;
}
namespace Engine {
class Animator;
class Camera;
class EngineContext;
class GameObject;
class Input;
}  // namespace Engine
namespace Settings {
struct PlanetSettings;
}
namespace Views {
class MainShipView;
class PlanetView;
}  // namespace Views

namespace Scene {

class SceneArt;

class WorldBuilder {
public:
    // The layout, in world units (the ground is x–z, +z up the screen, the camera above +y).
    static constexpr float CAMERA_HEIGHT = 100.0f;           // drag rays reach 200 units
    static constexpr float START_ORTHOGRAPHIC_SIZE = 40.0f;  // within the zoom's 30..67
    // The portrait phone shape the world is laid out for: every screen shows at least its view.
    static constexpr float DESIGN_ASPECT = 9.0f / 16.0f;
    static constexpr float DRAG_PLANE_HEIGHT = -1.0f;  // below every tappable object
    static constexpr float DRAG_MARGIN = 45.0f;        // beyond the farthest planet
    static constexpr float BACKDROP_HEIGHT = -2.0f;
    static constexpr int STAR_COUNT = 360;
    static constexpr float STAR_SIZE_MIN = 0.4f;
    static constexpr float STAR_SIZE_MAX = 1.6f;
    static constexpr int NEBULA_COUNT = 7;  // soft gas clouds behind the stars
    static constexpr float NEBULA_SIZE_MIN = 55.0f;
    static constexpr float NEBULA_SIZE_MAX = 90.0f;
    static constexpr float NEBULA_ALPHA = 0.55f;
    static constexpr int NEBULA_KINDS = 2;
    static constexpr const char* NEBULAE_PICTURE = "backdrop_nebulae";  // the clouds, baked
    static constexpr Engine::Rgba SKY{0, 0, 0, 255};  // the world's clear colour, under them
    static constexpr float MAIN_SHIP_SIZE = 13.0f;    // hull sprite, square
    static constexpr float MAIN_SHIP_TAP_RADIUS = 5.0f;
    static constexpr float ARRIVAL_GLOW_SIZE = 18.0f;  // the warp flash the ship arrives in
    static constexpr float PLANET_SIZE = 10.0f;  // planet sprite, square; the disc is 64 % of it
    static constexpr float PLANET_TAP_RADIUS = 4.0f;
    static constexpr float HALO_SIZE = PLANET_SIZE / 0.857f;  // just outside the disc when shown
    static constexpr float HALO_REST_SCALE = 0.3f;
    static constexpr float PRICE_OFFSET = 5.2f;  // below the planet's centre
    static constexpr float PRICE_FONT_SIZE = 2.2f;
    static constexpr float CARGO_SHIP_SIZE = 3.2f;
    static constexpr float ROUTE_START_GAP = 5.5f;  // from the main ship's centre
    static constexpr float ROUTE_END_GAP = 4.0f;    // from the planet's centre
    // A planet's place: out from the main ship by a clearance plus its configured distance,
    // each planet turned on from the last by the golden angle so none hides another.
    static constexpr float PLANET_CLEARANCE = 14.0f;
    static constexpr float PLANET_DISTANCE_SCALE = 1.0f;
    static constexpr float FIRST_PLANET_ANGLE = 90.0f;  // degrees from +x: straight up
    static constexpr float PLANET_ANGLE_STEP = 137.5f;
    static constexpr Engine::Vector3 HOTSPOT_PLACE{-13.0f, 0.0f, 9.0f};
    static constexpr float HOTSPOT_SIZE = 5.0f;
    static constexpr float HOTSPOT_TAP_RADIUS = 2.6f;
    static constexpr int CARGO_LIVERIES = 3;

    // Sorting orders, back to front.
    static constexpr int NEBULA_ORDER = -30;
    static constexpr int STAR_ORDER = -20;
    static constexpr int HALO_ORDER = -2;
    static constexpr int PLANET_ORDER = 0;
    static constexpr int HOTSPOT_ORDER = 1;
    static constexpr int CARGO_ORDER = 4;
    static constexpr int ARRIVAL_ORDER = 5;
    static constexpr int BOOSTERS_ORDER = 6;
    static constexpr int HULL_ORDER = 7;
    static constexpr int PRICE_ORDER = 9;
    static constexpr int EFFECT_ORDER = 10;

    // What the rest of the scene and the tests reach for.
    struct World {
        Engine::GameObject* root = nullptr;
        Engine::Camera* camera = nullptr;
        Engine::GameObject* dragArea = nullptr;
        Engine::GameObject* backdrop = nullptr;
        Engine::GameObject* hotspot = nullptr;
        Views::MainShipView* mainShip = nullptr;
        std::map<std::int32_t, Views::PlanetView*> planets;
    };

    // `input` is the frame's touch list the world's touch components read.
    WorldBuilder(Engine::EngineContext& engine, const Engine::Input& input,
                 Core::MainInstaller& services, SceneArt& art);

    // Builds everything inactive and hands every component its services.
    World Build();
    // Activates the world: every component wakes and is enabled.
    static void Wake(const World& world);

    // Where planet `settings` sits on the ground.
    static Engine::Vector3 PlanetPlace(const Settings::PlanetSettings& settings);

private:
    void BuildCamera(World& world);
    void BuildDragArea(World& world, float halfExtent);
    // The pan and zoom on the camera's object, over the drag area.
    void BuildCameraRig(World& world);
    void BuildBackdrop(World& world, float halfExtent);
    void BuildMainShip(World& world);
    // The warp flash of the arrival: an animation that swells and fades out by the time the
    // hull has grown in.
    Engine::Animator& BuildArrivalEffect(Engine::GameObject& ship);
    void BuildPlanet(World& world, Engine::GameObject& planets,
                     const Settings::PlanetSettings& settings);
    void BuildOpenEffect(Engine::GameObject& effect);
    void BuildHotspot(World& world);
    // A child lying flat on the ground showing `spriteName`, `size` units square.
    Engine::GameObject& FlatSprite(Engine::GameObject& parent, const char* name,
                                   const std::string& spriteName, float size, int order);

    Engine::EngineContext& _engine;
    const Engine::Input& _input;
    Core::MainInstaller& _services;
    SceneArt& _art;
};

}  // namespace Scene
