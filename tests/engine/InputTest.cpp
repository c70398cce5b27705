// The touch list: phases over frames from injected events, two fingers, the mouse as touch 0.
#include "engine/Input.h"

#include <gtest/gtest.h>

#include "engine/IInterfaceHitTest.h"

namespace {

using Engine::Input;
using Engine::InputEvent;
using Engine::TouchPhase;
using Type = Engine::InputEvent::Type;

// Feeds hand-built events to the touch list and checks what a game would read in each frame. The
// fixture's Frame calls BeginFrame and then feeds the events, and the phases depend on that order:
// BeginFrame settles or drops the touches of the frame before, and Feed then changes them. A frame
// without events shows what the passing of a frame does alone: a new touch becomes stationary and
// an ended one disappears.
InputEvent Finger(Type type, std::int64_t finger, float x, float y) {
    return {type, finger, {x, y}};
}

// Passes 0 as the finger; the mouse test expects the resulting touch to be listed under
// Touch::MOUSE_FINGER.
InputEvent Mouse(Type type, float x, float y) {
    return {type, 0, {x, y}};
}

class TouchList : public testing::Test {
protected:
    // Starts a frame and feeds it `events`.
    void Frame(std::initializer_list<InputEvent> events) {
        input.BeginFrame();
        for (const InputEvent& e : events) {
            input.Feed(e);
        }
    }
    // The index must name a listed touch, since GetTouch returns null past the end and the result
    // is dereferenced unchecked.
    TouchPhase PhaseOf(int index) const { return input.GetTouch(index)->phase; }

    Input input;
};

TEST_F(TouchList, OneFingerGoesThroughItsPhasesAndLeaves) {
    Frame({Finger(Type::FingerDown, 7, 100, 200)});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    EXPECT_TRUE(input.PointerWentDown());

    Frame({});
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    EXPECT_FALSE(input.PointerWentDown());

    Frame({Finger(Type::FingerMove, 7, 110, 200), Finger(Type::FingerMove, 7, 130, 190)});
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0)->position, Engine::Vector2(130, 190));
    // The delta covers the whole frame and not just the last event: from (100, 200) over (110,
    // 200) to (130, 190).
    EXPECT_EQ(input.GetTouch(0)->deltaPosition, Engine::Vector2(30, -10));

    Frame({Finger(Type::FingerUp, 7, 131, 190)});
    // The touch stays listed during the frame in which it lifts, so its last position can still be
    // read.
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_TRUE(input.PointerWentUp());

    Frame({});
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.PointerWentUp());
    EXPECT_EQ(input.GetTouch(0), nullptr);
}

TEST_F(TouchList, TwoFingersKeepTheirOrderAndTheFirstOneLifting) {
    Frame({Finger(Type::FingerDown, 1, 10, 10)});
    Frame({Finger(Type::FingerDown, 2, 50, 50)});
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Began);
    EXPECT_FALSE(input.PointerWentDown());  // a second finger is no new press

    Frame({Finger(Type::FingerMove, 2, 60, 50), Finger(Type::FingerUp, 1, 10, 10)});
    // A lifted finger keeps its index for this frame, so finger 2 moves up to touch 0 only in the
    // next one.
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    EXPECT_EQ(PhaseOf(1), TouchPhase::Moved);
    // The pointer follows touch 0, so it goes up even though another finger is still down.
    EXPECT_TRUE(input.PointerWentUp());

    Frame({});
    ASSERT_EQ(input.TouchCount(), 1);  // the second finger is now touch 0
    EXPECT_EQ(input.GetTouch(0)->fingerId, 2);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
    EXPECT_FALSE(input.PointerWentDown());  // it did not go down again
}

TEST_F(TouchList, ATapWithinOneFrameBeginsThenEndsOnTheNext) {
    // The lift is held back for one frame; applied at once, it would replace Began and the game
    // would never see the press.
    Frame({Finger(Type::FingerDown, 3, 5, 5), Finger(Type::FingerUp, 3, 6, 5)});
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);
    Frame({});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    // The position is that of the held-back lift, not of the press at (5, 5).
    EXPECT_EQ(input.GetTouch(0)->position, Engine::Vector2(6, 5));
    Frame({});
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(TouchList, ACancelledFingerEndsAsCancelled) {
    Frame({Finger(Type::FingerDown, 4, 5, 5)});
    Frame({Finger(Type::FingerCancel, 4, 5, 5)});
    EXPECT_EQ(PhaseOf(0), TouchPhase::Cancelled);
    // A cancel counts as a release as well, so code that waits for the pointer to go up is not
    // left hanging.
    EXPECT_TRUE(input.PointerWentUp());
}

TEST_F(TouchList, TheMouseActsAsTouchZeroWhileTheButtonIsHeld) {
    Frame({Mouse(Type::MouseMove, 40, 40)});
    EXPECT_EQ(input.TouchCount(), 0);  // hovering is no touch
    // The position follows the mouse even while no touch is listed.
    EXPECT_EQ(input.PointerPosition(), Engine::Vector2(40, 40));

    Frame({Mouse(Type::MouseDown, 40, 40)});
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->fingerId, Engine::Touch::MOUSE_FINGER);
    EXPECT_EQ(PhaseOf(0), TouchPhase::Began);

    Frame({Mouse(Type::MouseMove, 70, 40)});
    EXPECT_EQ(PhaseOf(0), TouchPhase::Moved);
    Frame({Mouse(Type::MouseUp, 70, 40)});
    EXPECT_EQ(PhaseOf(0), TouchPhase::Ended);
    Frame({});
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(TouchList, AskTheInterfaceWhetherATouchIsOverIt) {
    struct LeftHalf : Engine::IInterfaceHitTest {
        bool IsOverInterface(const Engine::Vector2& p) const override { return p.x < 100; }
    } leftHalf;
    Frame({Finger(Type::FingerDown, 1, 50, 0), Finger(Type::FingerDown, 2, 150, 0)});
    EXPECT_FALSE(input.IsOverInterface(0));  // no interface kit yet
    // Passed by address and used by the later queries, so the tester has to stay alive as long as
    // they are made.
    input.SetInterfaceHitTest(&leftHalf);
    EXPECT_TRUE(input.IsOverInterface(0));
    EXPECT_FALSE(input.IsOverInterface(1));
    // Only touches 0 and 1 exist; an index past the end answers false.
    EXPECT_FALSE(input.IsOverInterface(2));
}

}  // namespace
