// Whole-game scenarios of the world's touch through the runner's gestures: a press on planet 0
// at tutorial step 1 is a tap when shorter than 0.2 s and under 30 pixels; a drag keeps the
// touched ground point under the finger unless it started on the interface; a pinch zooms
// between the sizes 30 and 67.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "scene/GameFixture.h"
#include "views/MainShipView.h"
#include "views/ScrollWorldComponent.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Views::ScrollWorldComponent;

constexpr float STEP = 1.0f / 60.0f;

struct PressCase {
    const char* name;
    double seconds;  // held, in the runner's whole frames of 1/60 s
    float dx, dy;    // pixels travelled
    bool tap;
};

void PrintTo(const PressCase& c, std::ostream* out) {
    *out << c.name;
}

class WorldTouch : public GameFixture {
protected:
    Engine::Camera& Camera() { return *runner->Game().World().camera; }
    Vector3 Rig() { return Camera().GetTransform().Position(); }
    int Step() { return Services().Tutorial().TutorialStep(); }
    // The ground point the camera shows at a point of the runner's frame.
    Vector2 Ground(Vector2 screen) {
        Camera().SetScreenSize(Runner::HeadlessRunner::SCREEN_WIDTH,
                               Runner::HeadlessRunner::SCREEN_HEIGHT);
        const Vector3 point = Camera().ScreenToWorldPoint(screen);
        return {point.x, point.z};
    }
    void ReachStepOne() {
        runner->Wait(Views::MainShipView::ARRIVAL_SECONDS + 2.0f + 2 * STEP);
        ASSERT_EQ(Step(), 1);
    }
};

class PlanetPress : public WorldTouch, public testing::WithParamInterface<PressCase> {};

TEST_P(PlanetPress, IsATapOnlyWhenShortAndNear) {
    const PressCase& c = GetParam();
    ReachStepOne();
    Vector2 planet;
    ASSERT_TRUE(runner->ScreenPointOf("World/Planets/Planet 0", planet));
    runner->Drag(planet, planet + Vector2(c.dx, c.dy), c.seconds);
    EXPECT_EQ(Step(), c.tap ? 2 : 1);
}

const PressCase PRESSES[] = {
    {"Held0_19sMoved29pxIsATap", 0.19, 29.0f, 0.0f, true},  // 11 frames: 0.183 s
    {"Held0_2sIsNot", 0.2, 0.0f, 0.0f, false},              // 12 frames: 0.2 s
    {"Moved30pxIsNot", 0.1, 0.0f, -30.0f, false},
    {"Moved29pxDiagonallyIsATap", 0.1, 20.0f, 21.0f, true},
};

INSTANTIATE_TEST_SUITE_P(WorldTouch, PlanetPress, testing::ValuesIn(PRESSES),
                         [](const testing::TestParamInfo<PressCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(WorldTouch, ADragKeepsTheTouchedGroundPointUnderTheFinger) {
    const Vector2 from{300, 900};
    const Vector2 to{420, 700};
    const Vector2 touched = Ground(from);
    runner->Drag(from, to, 0.5);
    const Vector2 under = Ground(to);
    EXPECT_NEAR(under.x, touched.x, 1e-3f);
    EXPECT_NEAR(under.y, touched.y, 1e-3f);
    EXPECT_NE(Rig().x, 0.0f);
}

TEST_F(WorldTouch, ADragThatStartsOnTheCurrencyCountersLeavesTheWorldStill) {
    const Vector2 counter{100, 60};
    runner->Frames(1);  // the interface has laid itself out
    ASSERT_TRUE(runner->Game().FrameInput().IsPointOverInterface(counter));
    const Vector3 rig = Rig();
    runner->Drag(counter, {400, 700}, 0.5);
    EXPECT_EQ(Rig(), rig);
    runner->Drag({400, 700}, {300, 600}, 0.5);  // the same path from the world pans
    EXPECT_NE(Rig(), rig);
}

TEST_F(WorldTouch, APinchZoomsFifteenPixelsAUnitAndStopsAtThirtyAndSixtySeven) {
    const float start = Camera().OrthographicSize();
    ASSERT_GE(start, ScrollWorldComponent::SIZE_MIN);
    ASSERT_LE(start, ScrollWorldComponent::SIZE_MAX_);
    const Vector3 rig = Rig();
    std::string error;
    ASSERT_EQ(runner->RunScript("pinch 360 640 400 250\n", error), 0) << error;
    EXPECT_NEAR(Camera().OrthographicSize(), start + 10.0f, 1e-4f);  // together: wider

    ASSERT_EQ(runner->RunScript("pinch 360 640 100 700 1\n", error), 0) << error;
    EXPECT_FLOAT_EQ(Camera().OrthographicSize(), ScrollWorldComponent::SIZE_MIN);
    ASSERT_EQ(runner->RunScript("pinch 360 640 700 20 1\n", error), 0) << error;
    EXPECT_FLOAT_EQ(Camera().OrthographicSize(), ScrollWorldComponent::SIZE_MAX_);
    EXPECT_EQ(Rig(), rig);  // a pinch never pans
}

}  // namespace
