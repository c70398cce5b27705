// The world camera: a pan keeps the touched ground point under the finger and stops where the
// finger's ray leaves the drag plane; a pinch moves the orthographic size by one unit per 15
// pixels between 30 and 67; after a pinch the remaining finger does not pan.
#include "views/ScrollWorldComponent.h"

#include <gtest/gtest.h>

#include "TouchScene.h"
#include "engine/BoxCollider.h"
#include "views/TouchComponent.h"

namespace {

using Engine::InputEvent;
using Engine::Vector2;
using Engine::Vector3;
using Views::ScrollWorldComponent;

constexpr float PIXELS_PER_UNIT = 16.0f;  // 1280 pixels over twice the size 40

class ScrollWorldTest : public testing::Test, public TouchScene {
protected:
    ScrollWorldTest() {
        // The drag plane stays in the world, below everything: 20 units wide, 400 deep.
        auto& plane = context.GetScene().CreateObject("DragPlane");
        plane.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
        plane.AddComponent<Engine::BoxCollider>(20.0f, 400.0f);
        auto& touch = rig->AddComponent<Views::TouchComponent>(input);
        scroll = &rig->AddComponent<ScrollWorldComponent>(
            touch, *plane.GetComponent<Engine::BoxCollider>(), *camera);
    }

    Vector3 Rig() const { return rig->GetTransform().Position(); }
    // The ground point under a screen point, as the camera sees it now.
    Vector3 Ground(float x, float y) const {
        Vector3 point = camera->ScreenToWorldPoint({x, y}, 50.0f);
        point.y = 0.0f;
        return point;
    }
    float Size() const { return camera->OrthographicSize(); }

    ScrollWorldComponent* scroll = nullptr;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(ScrollWorldTest, TheTouchedGroundPointStaysUnderTheFinger) {
    Frame({Down(1, 360, 640)});
    const Vector3 touched = Ground(360, 640);
    EXPECT_TRUE(scroll->IsDragging());
    Frame({Move(1, 400, 600)});
    Frame({Move(1, 440, 520)});
    ExpectNear(Ground(440, 520), touched);
    ExpectNear(Rig(), {-80.0f / PIXELS_PER_UNIT, 50.0f, -120.0f / PIXELS_PER_UNIT});

    const Vector3 rested = Rig();
    Frame();  // the finger rests
    ExpectNear(Rig(), rested);
    Frame({Up(1, 440, 520)});
    EXPECT_FALSE(scroll->IsDragging());
    Frame({Down(2, 300, 900)});
    Frame({Move(2, 300, 916)});  // a new pan anchors where the new finger landed
    ExpectNear(Rig(), rested + Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(ScrollWorldTest, LeavingTheDragPlaneStopsTheViewAndComingBackKeepsTheAnchor) {
    Frame({Down(1, 360, 640)});                         // the anchor: ground x = 0
    Frame({Move(1, 360 + 15 * PIXELS_PER_UNIT, 640)});  // x = 15 lies off the plane (|x| ≤ 10)
    ExpectNear(Rig(), {0.0f, 50.0f, 0.0f});
    Frame({Move(1, 360 + 5 * PIXELS_PER_UNIT, 640)});
    ExpectNear(Rig(), {-5.0f, 50.0f, 0.0f});
    ExpectNear(Ground(360 + 5 * PIXELS_PER_UNIT, 640), {0.0f, 0.0f, 0.0f});
}

TEST_F(ScrollWorldTest, APanThatLandsOffThePlaneAnchorsWhereItFirstReachesIt) {
    Frame({Down(1, 360, 640)});
    Frame({Move(1, 376, 640)});
    Frame({Up(1, 376, 640)});  // an earlier pan, anchored at x = 0
    ExpectNear(Rig(), {-1.0f, 50.0f, 0.0f});

    Frame({Down(2, 360 + 12 * PIXELS_PER_UNIT, 640)});  // x = 11: off the plane
    Frame({Move(2, 360 + 8 * PIXELS_PER_UNIT, 640)});   // x = 7: the anchor, nothing moves
    ExpectNear(Rig(), {-1.0f, 50.0f, 0.0f});
    Frame({Move(2, 360 + 6 * PIXELS_PER_UNIT, 640)});
    ExpectNear(Rig(), {1.0f, 50.0f, 0.0f});
}

TEST_F(ScrollWorldTest, APanThatStartsOnTheInterfaceMovesNothing) {
    Frame({Down(1, 360, INTERFACE_BAND - 10.0f)});
    EXPECT_FALSE(scroll->IsDragging());
    Frame({Move(1, 360, 600)});
    Frame({Move(1, 200, 800)});
    ExpectNear(Rig(), {0.0f, 50.0f, 0.0f});
}

TEST_F(ScrollWorldTest, PinchStepsFifteenPixelsAUnitAndStopsAtSixtySevenAndThirty) {
    float apart = 1000.0f;  // two fingers above each other, spread about the screen's centre
    const auto finger = [&](std::int64_t id, bool down) {
        const float y = 640.0f + (id == 1 ? -apart : apart) / 2.0f;
        return down ? Down(id, 360, y) : Move(id, 360, y);
    };
    Frame({finger(1, true), finger(2, true)});
    EXPECT_TRUE(scroll->IsZooming());
    EXPECT_FLOAT_EQ(Size(), 40.0f);  // the first frame only measures

    struct Step {
        float spread;  // pixels the fingers move apart this frame (negative: together)
        int frames;
        float size;  // after the step
    };
    const Step steps[] = {
        {-150.0f, 2, 60.0f},  // together: the view widens
        {-150.0f, 1, 67.0f},  // 70 is past the bound
        {15.0f, 1, 66.0f},    // the excess is not kept: one step back from the bound
        {7.5f, 1, 65.5f},     // no rounding to whole pixels
        {60.0f, 10, 30.0f},   // spread: closer, down to the bound
        {-15.0f, 1, 31.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.spread << " px × " << step.frames);
        for (int i = 0; i < step.frames; ++i) {
            apart += step.spread;
            Frame({finger(1, false), finger(2, false)});
        }
        EXPECT_FLOAT_EQ(Size(), step.size);
    }
    ExpectNear(Rig(), {0.0f, 50.0f, 0.0f});  // a pinch never pans
}

TEST_F(ScrollWorldTest, ASecondFingerTurnsAPanIntoAPinchAndTheFingerLeftDoesNotPan) {
    Frame({Down(1, 360, 640)});
    Frame({Move(1, 376, 640)});
    const Vector3 panned = Rig();
    ExpectNear(panned, {-1.0f, 50.0f, 0.0f});

    Frame({Down(2, 500, 640)});
    EXPECT_FALSE(scroll->IsDragging());
    EXPECT_TRUE(scroll->IsZooming());
    Frame({Up(2, 500, 640), Move(1, 390, 640)});
    EXPECT_FALSE(scroll->IsZooming());  // on the frame the finger lifts
    const float size = Size();
    Frame({Move(1, 450, 700)});
    Frame({Move(1, 500, 800)});
    ExpectNear(Rig(), panned);
    EXPECT_FLOAT_EQ(Size(), size);

    Frame({Up(1, 500, 800)});
    Frame({Down(1, 360, 640)});  // lifted and put down again: it pans
    Frame({Move(1, 360, 656)});
    ExpectNear(Rig(), panned + Vector3(0.0f, 0.0f, 1.0f));
}

TEST_F(ScrollWorldTest, TheWheelZoomsWithinTheSameBounds) {
    const auto wheel = [this](float notches) {
        InputEvent e{InputEvent::Type::MouseWheel, 0, {360, 640}};
        e.wheel = notches;
        Frame({e});
    };
    wheel(1.0f);  // away from the user: closer
    EXPECT_FLOAT_EQ(Size(), 40.0f - ScrollWorldComponent::WHEEL_UNITS_PER_NOTCH);
    wheel(10.0f);
    EXPECT_FLOAT_EQ(Size(), ScrollWorldComponent::SIZE_MIN);
    wheel(-100.0f);
    EXPECT_FLOAT_EQ(Size(), ScrollWorldComponent::SIZE_MAX_);
}

}  // namespace
