// Touch queries: phases by index, the start of a pinch, presses that began on the interface,
// and the desktop wheel.
#include "views/TouchComponent.h"

#include <gtest/gtest.h>

#include "TouchScene.h"

namespace {

using Engine::TouchPhase;

class TouchComponentTest : public testing::Test, public TouchScene {
protected:
    // The TouchScene base is built before this member, so rig and input already exist when the
    // component is added.
    TouchComponentTest() : touch(rig->AddComponent<Views::TouchComponent>(input)) {}
    Views::TouchComponent& touch;
};

TEST_F(TouchComponentTest, FingersAreAskedByTheOrderTheyWentDown) {
    // Asking for a finger that isn't there is allowed and gives a zero position and no phase.
    EXPECT_EQ(touch.GetTapPosition(0), Engine::Vector3());
    EXPECT_FALSE(touch.CheckTouchPhase(TouchPhase::Began, 0));

    // The finger's id is 4 but it is asked for as 0: the queries take the place in the touch list,
    // not the id.
    Frame({Down(4, 300, 500)});
    EXPECT_EQ(touch.GetTapPosition(0), Engine::Vector3(300, 500, 0));
    EXPECT_TRUE(touch.IsMouseDown(0));
    EXPECT_FALSE(touch.IsZoomStarted());

    Frame({Move(4, 310, 500), Down(9, 400, 700)});
    EXPECT_TRUE(touch.IsMouseHeld(0));
    EXPECT_TRUE(touch.CheckTouchPhase(TouchPhase::Began, 1));
    EXPECT_TRUE(touch.IsZoomStarted());
    EXPECT_EQ(touch.GetTapPosition(1), Engine::Vector3(400, 700, 0));

    Frame();
    EXPECT_FALSE(touch.IsZoomStarted());  // only on the frame the second finger lands
    EXPECT_TRUE(touch.CheckTouchPhase(TouchPhase::Stationary, 0));

    // Lifted fingers stay listed for this one frame, so the second is still found at index 1.
    Frame({Up(4, 310, 500), Up(9, 400, 700)});
    EXPECT_TRUE(touch.IsMouseUp(0));
    EXPECT_TRUE(touch.IsMouseUp(1));
    Frame();
    EXPECT_FALSE(touch.IsMouseUp(0));  // gone
}

TEST_F(TouchComponentTest, ASecondFingerAsTheFirstLiftsStartsNoPinch) {
    Frame({Down(4, 300, 500)});
    // The lifting finger holds index 0 for its last frame. The new one is therefore second and has
    // just begun, yet a pinch also needs the first finger to be still down.
    Frame({Up(4, 300, 500), Down(9, 400, 700)});
    EXPECT_TRUE(touch.CheckTouchPhase(TouchPhase::Began, 1));
    EXPECT_FALSE(touch.IsZoomStarted());
}

TEST_F(TouchComponentTest, APressOnTheInterfaceIsNoMouseDown) {
    // At y = 99 the press lies just inside the 100-pixel band. The touch is still listed with its
    // phase; only IsMouseDown leaves it out.
    Frame({Down(4, 300, INTERFACE_BAND - 1.0f)});
    EXPECT_TRUE(touch.CheckTouchPhase(TouchPhase::Began, 0));
    EXPECT_FALSE(touch.IsMouseDown(0));
}

TEST_F(TouchComponentTest, TheWheelCountsOverTheWorldOnly) {
    const auto wheel = [](float notches, float y) {
        Engine::InputEvent e{Engine::InputEvent::Type::MouseWheel, 0, {300, y}};
        e.wheel = notches;
        return e;
    };
    // Wheel events within one frame add up: 2 - 0.5 = 1.5.
    Frame({wheel(2.0f, 600), wheel(-0.5f, 600)});
    EXPECT_FLOAT_EQ(touch.WheelDelta(), 1.5f);
    // The sum belongs to a single frame, so a frame without wheel events reads 0.
    Frame();
    EXPECT_EQ(touch.WheelDelta(), 0.0f);
    Frame({wheel(2.0f, INTERFACE_BAND - 1.0f)});
    EXPECT_EQ(touch.WheelDelta(), 0.0f);
}

}  // namespace
