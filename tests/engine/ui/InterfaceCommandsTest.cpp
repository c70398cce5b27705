// The runner's interface commands, acting through the real event system: click, slider and
// toggle by path, what a covered element reports, and the interface dump.
#include "engine/ui/InterfaceCommands.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/InterfaceDump.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using Engine::InputEvent;
using Engine::UI::InterfaceCommands;

// Runs the commands against a 720 by 1600 screen, which shows 1080 by 2400 canvas units. Commands
// queue their touches in pending, and the step callback feeds the queue and runs one engine frame,
// so a command's touches take the same route as a finger's.
class InterfaceCommandsTest : public testing::Test {
protected:
    InterfaceCommandsTest()
        : ui(720, 1600),
          commands(
              ui.context.GetScene(), *ui.events,
              [this](const InputEvent& event) { pending.push_back(event); },
              [this] {
                  // The input frame has to begin before the events are fed, so that they belong to
                  // the engine frame run just below.
                  ui.input.BeginFrame();
                  for (const InputEvent& event : pending) {
                      ui.input.Feed(event);
                  }
                  // Without this, the same press or release would be fed again in the next frame.
                  pending.clear();
                  ui.context.Frame(UiTest::UiTestScene::FRAME);
                  ++frames;
              }) {
        // The panel covers the whole canvas from its bottom-left corner, so the positions of the
        // controls inside it are canvas positions too.
        panel = &ui.Element("Panel", nullptr, {0, 0}, {0, 0}, {0, 0}, {1080, 2400}).GetGameObject();
        ui.MakeButton("Sell", panel, {540, 300}, {400, 120}, sells);
        auto& sliderImage = ui.Panel("Share", panel, {540, 600}, {800, 60});
        slider = &sliderImage.GetGameObject().AddComponent<Engine::UI::Slider>();
        auto& toggleImage = ui.Panel("Music", panel, {540, 900}, {160, 80});
        toggle = &toggleImage.GetGameObject().AddComponent<Engine::UI::Toggle>();
        toggle->OnValueChanged.AddListener([this](bool on) { heard.push_back(on); });
        // The title is added last, which makes it the last entry in the dump.
        auto& label = ui.Element("Title", panel, {0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 80});
        label.GetGameObject().AddComponent<Engine::UI::Text>("Resources");
    }

    UiTest::UiTestScene ui;
    std::vector<InputEvent> pending;
    int frames = 0;
    // Declared after ui, pending and frames because its initializer uses the scene and its
    // callbacks write to the other two. Moving it above them would change the construction order.
    InterfaceCommands commands;
    Engine::GameObject* panel = nullptr;
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::Toggle* toggle = nullptr;
    int sells = 0;
    std::vector<bool> heard;
};

TEST_F(InterfaceCommandsTest, ClickSliderAndToggleActThroughRealTouches) {
    const auto click = commands.Click("UI/Panel/Sell");
    EXPECT_TRUE(click.ok) << click.message;
    EXPECT_EQ(click.reached, "UI/Panel/Sell");
    EXPECT_EQ(sells, 1);
    // A click costs two frames, one for the press and one for the release.
    EXPECT_EQ(frames, 2);

    // Both ends are included because they lie on the track's edges, where a touch can easily miss
    // it.
    for (const float value : {0.5f, 0.0f, 1.0f, 0.3f}) {
        SCOPED_TRACE(value);
        const auto moved = commands.SetSlider("UI/Panel/Share", value);
        EXPECT_TRUE(moved.ok) << moved.message;
        EXPECT_FLOAT_EQ(slider->Value(), value);
    }

    EXPECT_TRUE(commands.SetToggle("UI/Panel/Music", false).ok);  // already off: no touch
    // Two frames for the click and two for each of the four slider moves make ten; the toggle that
    // was already off added none.
    EXPECT_EQ(frames, 10);
    EXPECT_TRUE(commands.SetToggle("UI/Panel/Music", true).ok);
    EXPECT_TRUE(commands.SetToggle("UI/Panel/Music", true).ok);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(InterfaceCommandsTest, RefusalsAndCoveredElementsAreReported) {
    struct Case {
        const char* path;
        const char* message;
    };
    // The title still exists but is hidden, so its refusal must differ from the one for an unknown
    // path.
    panel->FindChild("Title")->SetActive(false);
    const Case cases[] = {
        {"UI/Panel/Nothing", "no object at \"UI/Panel/Nothing\""},
        {"UI/Panel/Title", "\"UI/Panel/Title\" is not shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = commands.Click(c.path);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
    }
    // A value outside 0 to 1 is refused here, whereas Slider::SetValue clamps it. The next call
    // fails because the button has no slider.
    EXPECT_FALSE(commands.SetSlider("UI/Panel/Share", 1.5f).ok);
    EXPECT_FALSE(commands.SetSlider("UI/Panel/Sell", 0.5f).ok);
    // None of the refusals may send a touch or let the game advance.
    EXPECT_EQ(frames, 0);

    // A window over the button takes the touch.
    ui.Panel("Window", nullptr, {540, 300}, {1080, 400});
    // The window spans y 100 to 500 and hides the button at 240 to 360. The command still sends
    // its touch, then fails and names the object that took it.
    const auto covered = commands.Click("UI/Panel/Sell");
    EXPECT_FALSE(covered.ok);
    EXPECT_EQ(covered.reached, "UI/Window");
    EXPECT_EQ(sells, 0);
}

TEST_F(InterfaceCommandsTest, TheDumpListsTextsFlagsRectanglesAndStates) {
    panel->FindChild("Title")->SetActive(false);
    slider->SetValueWithoutNotify(0.25f);
    const auto entries = Engine::UI::InterfaceDump::Collect(ui.context.GetScene(), "UI/Panel");
    // The panel itself and its four children, in creation order. This is an ASSERT because the
    // indexing below would run past a shorter list.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].path, "UI/Panel");
    const auto& sell = entries[1];
    EXPECT_EQ(sell.path, "UI/Panel/Sell");
    ASSERT_TRUE(sell.interactable.has_value());
    // 400 × 120 canvas units centred at (540, 300) on a 720-pixel-wide frame (2/3 px a unit).
    EXPECT_FLOAT_EQ(sell.screenRect.x, 340.0f * 2 / 3);
    // Canvas y grows upward and screen y downward, so the rectangle's y comes from the button's
    // top edge: 360 units are 240 pixels, and 1600 - 240 = 1360.
    EXPECT_FLOAT_EQ(sell.screenRect.y, 1600.0f - 360.0f * 2 / 3);
    EXPECT_FLOAT_EQ(sell.screenRect.width, 400.0f * 2 / 3);
    EXPECT_EQ(entries[2].value, 0.25f);
    EXPECT_EQ(entries[3].isOn, false);
    const auto& title = entries[4];
    EXPECT_EQ(title.text, "Resources");
    // Hidden objects stay in the dump with their text, marked by these flags.
    EXPECT_FALSE(title.activeSelf);
    EXPECT_FALSE(title.activeInHierarchy);
    const auto rect = commands.ScreenRect("UI/Panel/Sell");
    ASSERT_TRUE(rect.has_value());
    // The command and the dump must agree exactly, so a caller can use either one to aim a touch.
    EXPECT_EQ(*rect, sell.screenRect);
    EXPECT_FALSE(commands.ScreenRect("UI/Panel/None").has_value());
}

}  // namespace
