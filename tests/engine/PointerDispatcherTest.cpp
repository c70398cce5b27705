// Press and release notifications reach the object under the pointer as the camera sees it.
#include "engine/PointerDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/CircleCollider.h"
#include "engine/EngineContext.h"
#include "engine/IPointerHandler.h"
#include "engine/Input.h"
#include "engine/headless/OffscreenCanvas.h"

namespace {

using Engine::InputEvent;
using Type = Engine::InputEvent::Type;

// Writes the object's name and "down" or "up" into a list owned by the test. The list is held by
// reference, so recorders on different objects share one log and their order can be compared.
class Recorder : public Engine::Component, public Engine::IPointerHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown() override { _log.push_back(GetGameObject().Name() + " down"); }
    void OnPointerUp() override { _log.push_back(GetGameObject().Name() + " up"); }

private:
    std::vector<std::string>& _log;
};

class Taps : public testing::Test {
protected:
    Taps() : dispatcher(context, input) {
        auto& rig = context.GetScene().CreateObject("Camera");
        // The camera is at height 50, so the planet at height 0 is 50 units away and the drag area
        // at -1 is 51: where both lie under the pointer, the planet is nearer.
        rig.GetTransform().SetPosition({0, 50, 0});
        auto& camera = rig.AddComponent<Engine::Camera>();
        camera.SetScreenSize(100, 200);
        // The size is half the visible height: 200 px / (2 × 10 units) = 10 px a unit.
        camera.SetOrthographicSize(10.0f);  // 10 px a unit; the centre (50, 100) is (0, 0)
        context.AddFrameHook(Engine::FrameStage::Input, dispatcher);

        auto& drag = context.GetScene().CreateObject("Drag");
        drag.GetTransform().SetPosition({0, -1, 0});  // below everything else
        drag.AddComponent<Engine::BoxCollider>(100.0f, 100.0f);
        drag.AddComponent<Recorder>(log);
        planet = &context.GetScene().CreateObject("Planet");
        planet->AddComponent<Engine::CircleCollider>(1.0f);
        planet->AddComponent<Recorder>(log);
        planet->AddComponent<Recorder>(log);  // both handlers on the object hear it
    }

    // Events are fed after BeginFrame and before the context's frame, because the dispatcher is
    // hooked into that frame's Input stage and reads what the input holds by then.
    void Frame(std::initializer_list<InputEvent> events) {
        input.BeginFrame();
        for (const InputEvent& e : events) {
            input.Feed(e);
        }
        context.Frame(1.0f / 60.0f);
    }

    Engine::EngineContext context;
    Engine::Input input;
    // Declared after the context and the input, since members are built in declaration order and
    // its constructor takes both.
    Engine::PointerDispatcher dispatcher;
    Engine::GameObject* planet = nullptr;
    std::vector<std::string> log;
};

TEST_F(Taps, PressGoesToTheNearestColliderAndReleaseFollowsItAnywhere) {
    // 2 px off the centre each way is 0.2 units, well inside the planet's radius of 1. The point
    // is over the drag area too, yet only the nearer object hears it.
    Frame({{Type::FingerDown, 1, {52, 98}}});
    EXPECT_EQ(log, (std::vector<std::string>{"Planet down", "Planet down"}));
    Frame({{Type::FingerMove, 1, {90, 10}}});  // far away, over the drag area only
    Frame({{Type::FingerUp, 1, {90, 10}}});
    EXPECT_EQ(log,
              (std::vector<std::string>{"Planet down", "Planet down", "Planet up", "Planet up"}));
    log.clear();
    Frame({});
    // 40 px and 90 px from the centre are 4 and 9 units: outside the planet, but inside the box,
    // which reaches 50 units each way.
    Frame({{Type::MouseDown, 0, {90, 10}}});  // the mouse, over the drag area
    // The pointer is now over the planet, but the release goes to the object that took the press.
    Frame({{Type::MouseUp, 0, {50, 100}}});
    EXPECT_EQ(log, (std::vector<std::string>{"Drag down", "Drag up"}));
}

TEST_F(Taps, ASecondFingerIsNoPressAndAHiddenObjectHearsNoRelease) {
    Frame({{Type::FingerDown, 1, {50, 100}}});
    // This point is over the drag area, so if a second finger counted as a press, the log would
    // gain "Drag down".
    Frame({{Type::FingerDown, 2, {90, 10}}});
    EXPECT_EQ(log.size(), 2u);  // only the first finger pressed the planet
    planet->SetActive(false);
    // Both of the planet's recorders would add an "up" here if the object were still active.
    Frame({{Type::FingerUp, 1, {50, 100}}, {Type::FingerUp, 2, {90, 10}}});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(Taps, OutsideEveryColliderOrWithoutACameraNothingHears) {
    // 550 px and 600 px from the centre are 55 and 60 units, past the box's edge at 50.
    Frame({{Type::FingerDown, 1, {-500, -500}}});
    Frame({{Type::FingerUp, 1, {-500, -500}}});
    EXPECT_TRUE(log.empty());
    context.GetScene().Find("Camera")->SetActive(false);
    Frame({});
    Frame({{Type::FingerDown, 1, {50, 100}}});
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(dispatcher.ColliderUnderPointer(), nullptr);
}

TEST(TapsOnTheFirstFrame, UseTheFramesSizeBeforeAnythingWasDrawn) {
    Engine::OffscreenCanvas screen(100, 200);
    ASSERT_TRUE(screen.Ready());
    Engine::EngineContext context;
    Engine::Input input;
    // The renderer passed here is the only source of the frame's size, as the camera is never
    // given one. Without it the pixel (50, 100) could not be placed at the centre.
    Engine::PointerDispatcher dispatcher(context, input, screen.Renderer());
    context.AddFrameHook(Engine::FrameStage::Input, dispatcher);
    auto& rig = context.GetScene().CreateObject("Camera");
    rig.GetTransform().SetPosition({0, 50, 0});
    rig.AddComponent<Engine::Camera>().SetOrthographicSize(10.0f);  // frame size never set
    auto& planet = context.GetScene().CreateObject("Planet");
    planet.AddComponent<Engine::CircleCollider>(1.0f);
    std::vector<std::string> log;
    planet.AddComponent<Recorder>(log);

    input.BeginFrame();
    input.Feed({Type::FingerDown, 1, {50, 100}});  // the centre of a 100 × 200 frame
    context.Frame(1.0f / 60.0f);
    EXPECT_EQ(log, std::vector<std::string>{"Planet down"});
}

}  // namespace
