// A player's reach into the world: planet 0, shown off the frame or under the interface by
// where the camera looks, is dragged into the open part of the frame and bought by a tap
// there; an object no pan can bring into the open is not tapped.
#include "runner/WorldReach.h"

#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Transform.h"
#include "scene/GameFixture.h"
#include "views/MainShipView.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr const char* PLANET = "World/Planets/Planet 0";
constexpr const char* BODY = "World/Planets/Planet 0/View/Body";

struct PlaceCase {
    const char* name;
    Vector2 shown;  // where the camera first shows planet 0, frame pixels
    bool panned;    // a pan was needed
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class WorldReachTest : public GameFixture {
protected:
    Engine::Camera& Camera() { return *runner->Game().World().camera; }
    // Moves the camera so that `path` is shown at `screen`.
    void ShowAt(const char* path, Vector2 screen) {
        Vector2 now;
        ASSERT_TRUE(runner->ScreenPointOf(path, now));  // also sets the camera's frame size
        const Vector3 there = Camera().ScreenToWorldPoint(screen);
        const Vector3 here = Camera().ScreenToWorldPoint(now);
        Engine::Transform& rig = Camera().GetTransform();
        rig.SetPosition(rig.Position() + (here - there));
        ASSERT_TRUE(runner->ScreenPointOf(path, now));
        ASSERT_NEAR(now.x, screen.x, 0.5f);
        ASSERT_NEAR(now.y, screen.y, 0.5f);
    }
    void ReachTutorialStepOne() {
        runner->Wait(Views::MainShipView::ARRIVAL_SECONDS + 2.0);
        ASSERT_EQ(Services().Tutorial().TutorialStep(), 1);
    }
};

class PlanetPlace : public WorldReachTest, public testing::WithParamInterface<PlaceCase> {};

TEST_P(PlanetPlace, IsBroughtIntoTheOpenAndBoughtByATap) {
    const PlaceCase& c = GetParam();
    ReachTutorialStepOne();
    ShowAt(PLANET, c.shown);
    Runner::WorldReach reach(*runner);
    const Runner::WorldReach::Touch touch = reach.Tap(BODY);
    EXPECT_TRUE(touch.tapped);
    EXPECT_EQ(touch.seconds > 0.0, c.panned);
    Vector2 now;
    ASSERT_TRUE(runner->ScreenPointOf(BODY, now));
    EXPECT_TRUE(reach.InOpen(now));
    runner->Wait(3.0);  // the opening effect
    EXPECT_TRUE(Shown(std::string(PLANET) + "/Ship"));
    EXPECT_EQ(Services().Tutorial().TutorialStep(), 2);
}

const PlaceCase PLACES[] = {
    {"InTheOpen", {360, 640}, false},         {"UnderTheBottomBar", {360, 1250}, true},
    {"UnderTheCounters", {100, 60}, true},    {"OffTheRightEdge", {900, 600}, true},
    {"FarOffTheTopLeft", {-300, -400}, true},
};

INSTANTIATE_TEST_SUITE_P(WorldReach, PlanetPlace, testing::ValuesIn(PLACES),
                         [](const testing::TestParamInfo<PlaceCase>& param) {
                             return std::string(param.param.name);
                         });

TEST_F(WorldReachTest, WhatNoPanBringsIntoTheOpenIsNotTapped) {
    ReachTutorialStepOne();
    // Outside the ground the pans are dragged over: no finger can reach it.
    ShowAt(PLANET, {360, -60000});
    Runner::WorldReach reach(*runner);
    EXPECT_FALSE(reach.Tap(BODY).tapped);
    EXPECT_FALSE(reach.TapIfInOpen(BODY));
    runner->Wait(3.0);
    EXPECT_FALSE(Shown(std::string(PLANET) + "/Ship"));
    EXPECT_EQ(Services().Tutorial().TutorialStep(), 1);
}

}  // namespace
