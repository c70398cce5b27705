// The overlay's places on a new game's screen: none covers another, the counters or the bar,
// and none covers the planets the tutorial asks the player to tap (planet 0, then planet 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scene/GameFixture.h"
#include "scene/InterfaceLayout.h"
#include "scene/WorldBuilder.h"
#include "views/PlanetView.h"

namespace {

using Engine::UI::Rect;

// Measures what lies over the world and the two planets' tap areas as rectangles in canvas units,
// then checks them for overlap. An element's rectangle is read from its transform, or worked out
// from its holder's rectangle and a layout constant, so that only the holder is looked up in the
// scene. A planet's area goes from world to screen through the camera and from screen to canvas
// units, which makes it comparable with the interface.
struct Area {
    std::string name;
    Rect rect;  // canvas units
};

class InterfacePlaces : public GameFixture {
protected:
    Rect CanvasRectOf(const std::string& path) {
        return runner->Game()
            .Engine()
            .GetScene()
            .Find(path)
            ->GetComponent<Engine::UI::RectTransform>()
            ->CanvasRect();
    }
    // Where an element put at `at` inside `holder` lies.
    Rect Placed(const std::string& holder, const Engine::UI::Placement& at) {
        const Rect parent = CanvasRectOf(holder);
        // The anchor picks a point of the holder, the position moves it, and the pivot says which
        // point of the element lands there. Across a holder 100 wide at x 0, anchor 1, position
        // -10, pivot 1 and size 20 give 0 + 100 - 10 - 20 = 70, so the element spans 70 to 90.
        return {parent.x + at.anchor.x * parent.width + at.position.x - at.pivot.x * at.size.x,
                parent.y + at.anchor.y * parent.height + at.position.y - at.pivot.y * at.size.y,
                at.size.x, at.size.y};
    }
    // The square around planet `id`'s tap circle, in canvas units.
    Rect PlanetTapArea(int id) {
        Engine::Vector2 seen;  // the camera as the runner's frame sees it
        // An ASSERT cannot be used in a function that returns a value, so a failure here is
        // recorded and the measuring goes on.
        EXPECT_TRUE(runner->ScreenPointOf("World/Planets/Planet " + std::to_string(id), seen));
        const Engine::Camera& camera = *runner->Game().World().camera;
        const Engine::UI::Canvas& canvas = *runner->Game().Overlay().canvas;
        const Engine::Vector3 centre =
            runner->Game().World().planets.at(id)->GetTransform().Position();
        const float r = Scene::WorldBuilder::PLANET_TAP_RADIUS;
        const Engine::Vector3 a = camera.WorldToScreenPoint({centre.x - r, centre.y, centre.z + r});
        const Engine::Vector3 b = camera.WorldToScreenPoint({centre.x + r, centre.y, centre.z - r});
        const Engine::Vector2 low = canvas.ScreenToCanvas({a.x, a.y});
        const Engine::Vector2 high = canvas.ScreenToCanvas({b.x, b.y});
        // Either axis may run the other way after the conversions, so the corners are sorted here;
        // a negative width or height would make Overlap answer false.
        return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                std::abs(high.y - low.y)};
    }
    static bool Overlap(const Rect& a, const Rect& b) {
        // Both sides must be positive, so rectangles that merely share an edge do not overlap.
        const Rect both = Rect::Intersection(a, b);
        return both.width > 0.0f && both.height > 0.0f;
    }
};

TEST_F(InterfacePlaces, NothingOverTheWorldCoversAnotherNorTheTutorialsPlanets) {
    namespace Layout = Scene::InterfaceLayout;
    const std::vector<Area> places = {
        {"soft counter", CanvasRectOf("UI/Counters/Soft")},
        {"hard counter", CanvasRectOf("UI/Counters/Hard")},
        {"bar", CanvasRectOf("UI/Main/Bar")},
        {"settings gear", Placed("UI/Settings", Layout::SETTINGS_GEAR)},
        {"boost timers", Placed("UI/Boost Timers", Layout::BOOST_TIMERS)},
        {"tutorial window", CanvasRectOf("UI/Tutorial/Window")},
        {"task button", Placed("UI/Task Button", Layout::TASK_BUTTON)},
        {"choose-a-planet banner", Placed("UI/Choose Planet", Layout::CHOOSE_PLANET_BANNER)}};
    const std::vector<Area> targets = {{"planet 0", PlanetTapArea(0)},
                                       {"planet 1", PlanetTapArea(1)}};
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Starting at i + 1 takes each pair once and no place against itself: eight places make 28
        // pairs.
        for (std::size_t j = i + 1; j < places.size(); ++j) {
            EXPECT_FALSE(Overlap(places[i].rect, places[j].rect))
                << places[i].name << " covers " << places[j].name;
        }
        for (const Area& target : targets) {
            EXPECT_FALSE(Overlap(places[i].rect, target.rect))
                << places[i].name << " covers " << target.name;
        }
    }
}

}  // namespace
