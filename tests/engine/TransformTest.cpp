// Transforms on the world's axes: the ground is x-z seen from above (+z up the screen),
// rotations compose z, x, y; look-at keeps world up; parents compose position, turn and scale.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/EngineContext.h"

namespace {

using Engine::Quaternion;
using Engine::Vector3;

// This one absolute tolerance serves for unit vectors, positions and angles in degrees alike.
constexpr float EPS = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, EPS);
    EXPECT_NEAR(actual.y, expected.y, EPS);
    EXPECT_NEAR(actual.z, expected.z, EPS);
}

TEST(Transform, LookAtAlongTheGroundTurnsAboutWorldUpAndKeepsItUp) {
    struct Case {
        Vector3 target;
        float yaw;
    };
    // Yaw counts from +z towards +x, so a target at (5, 0, 0) is a turn of +90. The ship stands at
    // the origin, which makes each target its own direction.
    const Case cases[] = {{{0, 0, 5}, 0.0f},
                          {{5, 0, 0}, 90.0f},
                          {{-5, 0, 0}, -90.0f},
                          {{0, 0, -5}, 180.0f},
                          {{3, 0, 3}, 45.0f}};
    Engine::EngineContext context;
    Engine::Transform& ship = context.GetScene().CreateObject("Ship").GetTransform();
    // The same ship is turned from case to case, so each LookAt has to set the rotation outright
    // instead of adding to the last one.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.z);
        ship.LookAt(c.target);
        ExpectNear(ship.Forward(), c.target.Normalized());
        ExpectNear(ship.Up(), Vector3::Up());
        EXPECT_NEAR(ship.EulerAngles().x, 0.0f, EPS);
        // Signs are dropped because 180 and -180 are the same turn. The Forward check above still
        // tells left from right.
        EXPECT_NEAR(std::fabs(ship.EulerAngles().y), std::fabs(c.yaw), EPS);
        EXPECT_NEAR(ship.EulerAngles().z, 0.0f, EPS);
    }
}

TEST(Transform, LookAtItsOwnPositionLeavesTheRotationAlone) {
    Engine::EngineContext context;
    Engine::Transform& ship = context.GetScene().CreateObject("Ship").GetTransform();
    ship.SetLocalEulerAngles({0, 30, 0});
    // The direction to its own position is the zero vector, which has no heading to turn to, so
    // the yaw of 30 set before has to survive.
    ship.LookAt(ship.Position());
    EXPECT_NEAR(ship.LocalEulerAngles().y, 30.0f, EPS);
}

TEST(Transform, ACameraLookingStraightDownSeesPlusZUpTheScreen) {
    const Quaternion down = Quaternion::LookRotation({0, -1, 0});  // world up parallel: fallback
    ExpectNear(down * Vector3::Up(), {0, 0, 1});
    ExpectNear(down * Vector3::Right(), {1, 0, 0});
    // Tipped by 90, yaw and roll turn about the same line and only their combination is fixed. The
    // test pins the split to a pure tip, with both at 0.
    ExpectNear(down.EulerAngles(), {90, 0, 0});
}

TEST(Transform, AHaloTippedMinus90AboutXLiesOnTheGroundAndSpinsThereAboutItsOwnZ) {
    Engine::EngineContext context;
    Engine::Transform& halo = context.GetScene().CreateObject("Halo").GetTransform();
    halo.SetLocalEulerAngles({-90, 0, 0});
    ExpectNear(halo.Forward(), {0, 1, 0});  // the sprite's face looks up at the camera
    ExpectNear(halo.Up(), {0, 0, -1});
    // Own z points up the world's y by now, so the turn leaves Forward alone and carries Right
    // from +x to where Up was, -z.
    halo.Rotate({0, 0, 90});
    ExpectNear(halo.Forward(), {0, 1, 0});
    ExpectNear(halo.Right(), {0, 0, -1});
}

TEST(Transform, EulerAnglesComeBackAsTheyWentIn) {
    const Vector3 cases[] = {{0, 0, 0},     {-90, 0, 0},  {30, 45, 60}, {0, 0, 180},
                             {10, -170, 5}, {-45, 90, 0}, {89, 10, 20}};
    for (const Vector3& angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        const Quaternion q = Quaternion::Euler(angles);
        // Rotations are compared, not the angles, since different triples can describe the same
        // rotation, above all at a tip of 90 or -90.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.EulerAngles()), q), 0.01f);
    }
    // z first, then x, then y: the tip about x is applied in the frame already turned about y.
    ExpectNear(Quaternion::Euler(90, 90, 0) * Vector3::Forward(), {0, -1, 0});
    // The turn alone takes +z to +x. In the line above, the tip has already put forward on -y,
    // which a turn about y can't move; the other order would end at +x.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), {1, 0, 0});
}

TEST(Transform, ChildrenComposeTheirParentsPositionTurnAndScale) {
    Engine::EngineContext context;
    Engine::Scene& scene = context.GetScene();
    Engine::GameObject& parent = scene.CreateObject("Parent");
    Engine::GameObject& child = parent.CreateChild("Child");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    parent.GetTransform().SetLocalEulerAngles({0, 90, 0});
    parent.GetTransform().SetLocalScale({2, 2, 2});
    child.GetTransform().SetLocalPosition({1, 0, 0});

    // The child's (1, 0, 0) is scaled to (2, 0, 0), turned by 90 about y to (0, 0, -2), then moved
    // by the parent's (10, 0, 0).
    ExpectNear(child.GetTransform().Position(), {10, 0, -2});
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
    ExpectNear(parent.GetTransform().InverseTransformPoint({10, 0, -2}), {1, 0, 0});

    // A world position is turned back into a local one: (10, 4, 0) less the parent's (10, 0, 0) is
    // (0, 4, 0), and halving for the scale gives (0, 2, 0).
    child.GetTransform().SetPosition({10, 4, 0});
    ExpectNear(child.GetTransform().Position(), {10, 4, 0});
    ExpectNear(child.GetTransform().LocalPosition(), {0, 2, 0});

    // To stand unturned in the world, the child has to cancel its parent's yaw of 90 with -90 of
    // its own.
    child.GetTransform().SetRotation(Quaternion::Identity());
    ExpectNear(child.GetTransform().LocalEulerAngles(), {0, -90, 0});

    // With true the world pose is kept: the local values are worked out afresh as the parent's
    // turn, scale and offset fall away.
    ASSERT_TRUE(child.SetParent(nullptr, true));
    ExpectNear(child.GetTransform().Position(), {10, 4, 0});
    EXPECT_LT(Quaternion::Angle(child.GetTransform().Rotation(), Quaternion::Identity()), 0.01f);
}

TEST(Transform, RotateAboutOwnOrWorldAxes) {
    Engine::EngineContext context;
    Engine::Transform& rock = context.GetScene().CreateObject("Rock").GetTransform();
    rock.SetLocalEulerAngles({0, 0, 90});  // own +y now points along world -x
    rock.Rotate(Vector3::Up(), 90.0f, Engine::Space::Self);
    ExpectNear(rock.Up(), {-1, 0, 0});
    // Back to the same start, so the two spaces can be compared. A turn about own y leaves Up at
    // -x, while one about the world's y carries it from -x to +z.
    rock.SetLocalEulerAngles({0, 0, 90});
    rock.Rotate(Vector3::Up(), 90.0f, Engine::Space::World);
    ExpectNear(rock.Up(), {0, 0, 1});
}

}  // namespace
