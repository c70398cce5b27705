// Circle and box colliders on the ground: hits, misses, distance limits and scale.
#include "engine/Collider.h"

#include <gtest/gtest.h>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CircleCollider.h"
#include "engine/EngineContext.h"

namespace {

using Engine::Ray;
using Engine::RaycastHit;
using Engine::Vector3;

// Casts rays at a flat circle and flat boxes and checks hit or miss, and for some hits the
// distance and the point. This helper sends a ray straight down from a given height, so the
// expected distance is that height minus the collider's y. The first two tests use it to probe
// edges and limits; the last takes its rays from a camera, which ties screen pixels to colliders.
Ray Down(float x, float z, float height = 100.0f) {
    return {{x, height, z}, {0, -1, 0}};
}

TEST(Colliders, CircleAndBoxAnswerRaysAtTheirEdges) {
    Engine::EngineContext context;
    auto& planet = context.GetScene().CreateObject("Planet");
    planet.GetTransform().SetPosition({5, 0, 5});
    planet.GetTransform().SetLocalScale({2, 2, 2});
    auto& circle = planet.AddComponent<Engine::CircleCollider>(1.5f);  // radius 3 after scale
    auto& area = context.GetScene().CreateObject("Area");
    area.GetTransform().SetPosition({0, -2, 0});
    // The two sizes are full lengths: centred on x 0 and z 0, the box reaches 10 units along x and
    // 5 along z to either side.
    auto& box = area.AddComponent<Engine::BoxCollider>(20.0f, 10.0f);

    struct Case {
        float x, z;
        bool circleHit, boxHit;
    };
    // Edges count as hits: (8, 5) is exactly 3 from the circle's centre. On the diagonal, (7, 7)
    // is 2.83 away and hits, while (7.2, 7.2) is 3.11 away and misses.
    const Case cases[] = {{5, 5, true, true},      {8, 5, true, true},
                          {8.01f, 5, false, true}, {5, 2, true, true},
                          {7, 7, true, false},     {7.2f, 7.2f, false, false},
                          {10, 5, false, true},    {10.1f, 0, false, false},
                          {-10, -5, false, true},  {0, 5.1f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.z);
        RaycastHit hit;
        EXPECT_EQ(circle.Raycast(Down(c.x, c.z), hit, 200.0f), c.circleHit);
        // Both casts share one hit record, so its fields are read only straight after a cast that
        // is expected to hit.
        if (c.circleHit) {
            EXPECT_EQ(hit.collider, &circle);
            EXPECT_NEAR(hit.distance, 100.0f, 1e-4f);
            EXPECT_NEAR(hit.point.x, c.x, 1e-5f);
            EXPECT_NEAR(hit.point.z, c.z, 1e-5f);
        }
        EXPECT_EQ(box.Raycast(Down(c.x, c.z), hit, 200.0f), c.boxHit);
        if (c.boxHit) {
            // The ray starts at y 100 and the box lies at y -2, hence 102.
            EXPECT_NEAR(hit.distance, 102.0f, 1e-4f);
            EXPECT_NEAR(hit.point.y, -2.0f, 1e-5f);
        }
    }
}

TEST(Colliders, MaximumDistanceDirectionAndActivityLimitHits) {
    Engine::EngineContext context;
    auto& object = context.GetScene().CreateObject("Drag");
    auto& box = object.AddComponent<Engine::BoxCollider>(10.0f, 10.0f);
    RaycastHit hit;
    EXPECT_TRUE(box.Raycast(Down(0, 0, 200.0f), hit, 200.0f));         // exactly at the limit
    EXPECT_FALSE(box.Raycast(Down(0, 0, 200.5f), hit, 200.0f));        // just beyond it
    EXPECT_FALSE(box.Raycast({{0, -5, 0}, {0, -1, 0}}, hit, 200.0f));  // below, looking away
    EXPECT_FALSE(box.Raycast({{0, 5, 0}, {1, 0, 0}}, hit, 200.0f));    // parallel
    // The next ray would hit at distance 100, well within the limit, so only the inactive object
    // can make it miss.
    object.SetActive(false);
    EXPECT_FALSE(box.Raycast(Down(0, 0), hit, 200.0f));
}

TEST(Colliders, ACameraRayAtAScreenCornerHitsWhatLiesThere) {
    Engine::EngineContext context;
    auto& rig = context.GetScene().CreateObject("Rig");
    rig.GetTransform().SetPosition({0, 100, 0});
    auto& camera = rig.AddComponent<Engine::Camera>();
    camera.SetScreenSize(1080, 1920);
    camera.SetOrthographicSize(48.0f);  // 20 px a unit; the top-left corner is (-27, 48)
    auto& planet = context.GetScene().CreateObject("Corner planet");
    // One unit in from the corner on both axes: the corner ray passes 1.41 from the centre, just
    // inside the radius of 1.5.
    planet.GetTransform().SetPosition({-26, 0, 47});
    auto& circle = planet.AddComponent<Engine::CircleCollider>(1.5f);
    RaycastHit hit;
    EXPECT_TRUE(circle.Raycast(camera.ScreenPointToRay({0, 0}), hit, 200.0f));
    EXPECT_FALSE(circle.Raycast(camera.ScreenPointToRay({1080, 1920}), hit, 200.0f));
    camera.SetOrthographicSize(30.0f);  // zoomed in: the corner now shows (-16.875, 30)
    // The corner ray now lands about 19 units from the planet.
    EXPECT_FALSE(circle.Raycast(camera.ScreenPointToRay({0, 0}), hit, 200.0f));
    // At 32 px a unit the planet lies off the screen, at about (-292, -544). The conversions do
    // not clamp to the screen, so a ray through that pixel still hits.
    const Vector3 onScreen = camera.WorldToScreenPoint({-26, 0, 47});
    EXPECT_TRUE(circle.Raycast(camera.ScreenPointToRay({onScreen.x, onScreen.y}), hit, 200.0f));
}

}  // namespace
