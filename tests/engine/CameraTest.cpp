// The orthographic camera: screen and world points at the corners, after a pan and a zoom.
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "engine/EngineContext.h"

namespace {

using Engine::Camera;
using Engine::Vector2;
using Engine::Vector3;

// Checks the camera's mapping between pixels and world points against numbers worked out by hand.
// The fixture puts a camera at (10, 50, -5) over a 1080 by 1920 screen with an orthographic size
// of 40, so its tests start from the same 24 px a unit and change only the zoom, the screen or the
// design aspect. Screen x grows with world x, screen y grows as world z falls, and world y is the
// height the camera looks down from. The lookup test builds its own context because it has to
// begin with a scene that holds no camera.
class CameraFixture : public testing::Test {
protected:
    CameraFixture()
        : object(context.GetScene().CreateObject("Camera")), camera(object.AddComponent<Camera>()) {
        camera.SetScreenSize(1080, 1920);
        camera.SetOrthographicSize(40.0f);
        object.GetTransform().SetPosition({10.0f, 50.0f, -5.0f});
    }

    // Has to stay declared before the two references: members are initialised in declaration
    // order, and both references are obtained through this context.
    Engine::EngineContext context;
    Engine::GameObject& object;
    Camera& camera;
};

TEST_F(CameraFixture, TheScreenCornersSeeTheEdgesOfTheView) {
    // Half-height 40 units over 960 px: 24 px a unit; half-width 22.5 units.
    struct Case {
        Vector2 screen;
        Vector3 world;
    };
    // The top-left corner is 540 px and 960 px from the centre, so x = 10 - 540 / 24 = -12.5 and z
    // = -5 + 960 / 24 = 35.
    const Case cases[] = {{{0, 0}, {-12.5f, 50, 35}},
                          {{1080, 0}, {32.5f, 50, 35}},
                          {{0, 1920}, {-12.5f, 50, -45}},
                          {{1080, 1920}, {32.5f, 50, -45}},
                          {{540, 960}, {10.0f, 50.0f, -5}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "," << c.screen.y);
        const Vector3 world = camera.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(world.x, c.world.x, 1e-4f);
        EXPECT_NEAR(world.y, c.world.y, 1e-4f);
        EXPECT_NEAR(world.z, c.world.z, 1e-4f);
        // The way back starts from y 0 instead of the camera's height, which shows that height
        // changes only the returned depth and not the pixel.
        const Vector3 back = camera.WorldToScreenPoint({c.world.x, 0.0f, c.world.z});
        EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(back.z, 50.0f, 1e-4f);  // the ground lies 50 units below
    }
}

TEST_F(CameraFixture, ZoomingInShowsLessAroundTheSameCentre) {
    camera.SetOrthographicSize(30.0f);
    const Vector3 corner = camera.ScreenToWorldPoint({0, 0});
    // The half-width is 30 × 1080 / 1920 = 16.875 units, which puts the left edge at -6.875.
    EXPECT_NEAR(corner.x, 10.0f - 30.0f * 1080.0f / 1920.0f, 1e-4f);
    EXPECT_NEAR(corner.z, -5.0f + 30.0f, 1e-4f);
    // Half the screen height over the half-height in units: 960 / 30 = 32.
    EXPECT_NEAR(camera.PixelsPerUnit(), 32.0f, 1e-5f);
    const Vector3 centre = camera.ScreenToWorldPoint({540, 960});
    EXPECT_NEAR(centre.x, 10.0f, 1e-5f);
    EXPECT_NEAR(centre.z, -5.0f, 1e-5f);

    camera.SetOrthographicSize(0.0f);  // refused
    EXPECT_EQ(camera.OrthographicSize(), 30.0f);
}

TEST_F(CameraFixture, ADesignShapeStaysWholeInViewOnEveryScreen) {
    camera.SetDesignAspect(9.0f / 16.0f);  // 45 × 80 units at size 40
    struct Case {
        int width, height;
        float halfWidth, halfHeight;
    };
    // The design needs half-extents of 22.5 by 40. At 1080 × 2340 the width is the tight side, so
    // it stays at 22.5 and the height grows to 22.5 × 2340 / 1080 = 48.75. At 1920 × 1080 the
    // height stays at 40 and the width grows to 40 × 1920 / 1080 = 71.111.
    const Case cases[] = {{1080, 1920, 22.5f, 40.0f},   // the design shape itself
                          {1080, 2340, 22.5f, 48.75f},  // taller: more above and below
                          {1080, 2520, 22.5f, 52.5f},
                          {1920, 1080, 71.111f, 40.0f},  // landscape: more at the sides
                          {1536, 2048, 30.0f, 40.0f}};   // a wider portrait tablet
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        camera.SetScreenSize(c.width, c.height);
        EXPECT_NEAR(camera.VisibleHalfWidth(), c.halfWidth, 1e-3f);
        EXPECT_NEAR(camera.VisibleHalfHeight(), c.halfHeight, 1e-3f);
        const Vector3 left = camera.ScreenToWorldPoint({0.0f, c.height / 2.0f});
        // Measures the left edge through the conversion too, so the adjusted view must reach
        // ScreenToWorldPoint and not just the two getters.
        EXPECT_NEAR(left.x, 10.0f - c.halfWidth, 1e-3f);
    }
    EXPECT_EQ(camera.OrthographicSize(), 40.0f) << "the zoom is the design shape's half-height";
}

TEST_F(CameraFixture, RaysStartOnTheCameraPlaneAndPointDown) {
    const Engine::Ray ray = camera.ScreenPointToRay({1080, 0});
    EXPECT_NEAR(ray.origin.x, 32.5f, 1e-4f);
    EXPECT_NEAR(ray.origin.y, 50.0f, 1e-4f);
    EXPECT_NEAR(ray.origin.z, 35.0f, 1e-4f);
    EXPECT_EQ(ray.direction, Vector3(0, -1, 0));
}

TEST(CameraLookup, TheMainCameraIsTheFirstLiveOneMarkedMain) {
    Engine::EngineContext context;
    auto& scene = context.GetScene();
    EXPECT_EQ(Camera::FindMain(scene), nullptr);
    auto& overlay = scene.CreateObject("Overlay").AddComponent<Camera>();
    overlay.SetMain(false);
    EXPECT_EQ(Camera::FindMain(scene), &overlay);  // the only one there is
    auto& world = scene.CreateObject("World").AddComponent<Camera>();
    // The second camera wins with no SetMain call of its own, so a new camera counts as main, and
    // the mark outweighs the overlay's earlier creation.
    EXPECT_EQ(Camera::FindMain(scene), &world);
    // An inactive object takes its camera out of the search, which then falls back to the unmarked
    // overlay.
    world.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::FindMain(scene), &overlay);
}

}  // namespace
