// The event system: taps reach the topmost control, transparency groups block or pass them,
// the "over the interface" answer at an element's edge, and drags that belong to a scroll view.
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using Engine::Vector2;
using Engine::UI::CanvasGroup;

TEST(EventSystem, AClickReachesTheTopmostButtonAndNotTheOneUnderIt) {
    UiTest::UiTestScene ui;
    int lower = 0;
    int upper = 0;
    ui.MakeButton("Lower", nullptr, {500, 500}, {300, 200}, lower);
    auto& top = ui.MakeButton("Upper", nullptr, {600, 500}, {300, 200}, upper);
    // A label on the upper button takes taps too; they still belong to its button.
    auto& label =
        ui.Element("Label", &top.GetGameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    label.GetGameObject().AddComponent<Engine::UI::Text>("OK");

    ui.Tap({600, 500});  // the label, over both buttons
    ui.Tap({520, 450});  // the overlap, off the label
    EXPECT_EQ(upper, 2);
    EXPECT_EQ(lower, 0);
    ui.Tap({400, 500});  // only the lower one is there
    EXPECT_EQ(lower, 1);
}

TEST(EventSystem, PressedButtonLooksPressedAndClicksOnlyWhenLiftedOverIt) {
    UiTest::UiTestScene ui;
    int clicks = 0;
    auto& button = ui.MakeButton("Button", nullptr, {500, 500}, {300, 200}, clicks);
    ui.Down({500, 500});
    EXPECT_TRUE(button.IsPressed());
    EXPECT_LT(button.GetGameObject().GetComponent<Engine::UI::RectTransform>()->StateScale(), 1.0f);
    EXPECT_NE(button.TargetGraphic()->StateTint(), Engine::Color::White());
    ui.Up({900, 900});  // lifted elsewhere
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(clicks, 0);
    button.SetInteractable(false);
    ui.Tap({500, 500});
    EXPECT_EQ(clicks, 0);
}

TEST(EventSystem, TransparencyGroupsBlockTapsPassThemOrMakeControlsInert) {
    struct Case {
        const char* name;
        bool overlayBlocks;
        bool overlayInteractable;
        bool buttonUnderGroup;  // the button sits inside the group instead of under an overlay
        int clicks;
        bool overInterface;
    };
    const Case cases[] = {
        {"an invisible overlay that blocks stops the tap", true, true, false, 0, true},
        {"an overlay that lets taps through", false, true, false, 1, true},
        {"a group that makes its button inert still stops the tap", true, false, true, 0, true},
        {"a group that lets taps through its own button", false, true, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTest::UiTestScene ui;
        int clicks = 0;
        Engine::GameObject* group = nullptr;
        if (c.buttonUnderGroup) {
            group =
                &ui.Element("Group", nullptr, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}).GetGameObject();
            ui.MakeButton("Button", group, {500, 500}, {300, 200}, clicks);
        } else {
            ui.MakeButton("Button", nullptr, {500, 500}, {300, 200}, clicks);
            auto& overlay = ui.Panel("Overlay", nullptr, {540, 960}, {1080, 1920});
            overlay.SetAlpha(0.0f);
            group = &overlay.GetGameObject();
        }
        auto& canvasGroup = group->AddComponent<CanvasGroup>();
        canvasGroup.SetAlpha(0.0f);
        canvasGroup.SetBlocksRaycasts(c.overlayBlocks);
        canvasGroup.SetInteractable(c.overlayInteractable);
        const Vector2 at = ui.Screen({500, 500});
        EXPECT_EQ(ui.events->IsOverInterface(at), c.overInterface);
        ui.Tap({500, 500});
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(EventSystem, OverTheInterfaceExactlyInsideAPanelsEdges) {
    UiTest::UiTestScene ui(540, 960);  // half a pixel per canvas unit
    // A panel from canvas (100, 200) to (300, 400): pixels 50..150 across, 760..860 down.
    ui.Panel("Panel", nullptr, {200, 300}, {200, 200});
    struct Case {
        Vector2 screen;
        bool over;
    };
    const Case cases[] = {
        {{50.0f, 800.0f}, true},  {{49.9f, 800.0f}, false},   // left edge
        {{149.9f, 800.0f}, true}, {{150.0f, 800.0f}, false},  // right edge
        {{100.0f, 760.1f}, true}, {{100.0f, 759.9f}, false},  // top edge
        {{100.0f, 859.9f}, true}, {{100.0f, 860.1f}, false},  // bottom edge
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << ", " << c.screen.y);
        EXPECT_EQ(ui.events->IsOverInterface(c.screen), c.over);
        EXPECT_EQ(ui.input.IsOverInterface(0), false);  // no finger down
    }
}

// The world's touch code, run in the input stage before the event system routes the touches.
class WorldProbe : public Engine::IFrameHook {
public:
    explicit WorldProbe(const Engine::Input& input) : _input(input) {}
    void RunFrameStage(Engine::FrameStage) override {
        over.push_back(_input.TouchCount() > 0 && _input.IsOverInterface(0));
    }
    std::vector<bool> over;

private:
    const Engine::Input& _input;
};

TEST(EventSystem, APanThatBeganOnThePanelStaysOnTheInterfaceUntilLifted) {
    UiTest::UiTestScene ui;
    WorldProbe world(ui.input);
    ui.context.RemoveFrameHook(Engine::FrameStage::Input, *ui.events);
    ui.context.AddFrameHook(Engine::FrameStage::Input, world);
    ui.context.AddFrameHook(Engine::FrameStage::Input, *ui.events);
    ui.Panel("Panel", nullptr, {540, 300}, {1080, 600});
    ui.Down({540, 300});
    EXPECT_TRUE(ui.input.IsOverInterface(0));
    ui.MoveTo({540, 1500});  // off the panel, over the world
    EXPECT_TRUE(ui.input.IsOverInterface(0));
    EXPECT_TRUE(ui.events->FingerStartedOnInterface(1));
    ui.MoveTo({540, 1600});
    ui.Up({540, 1500});
    EXPECT_FALSE(ui.events->FingerStartedOnInterface(1));
    ui.Down({540, 1500});  // a new finger on the world
    EXPECT_FALSE(ui.input.IsOverInterface(0));
    // The world, asking first in every frame, saw the same.
    EXPECT_EQ(world.over, (std::vector<bool>{true, true, true, true, false}));
    ui.context.RemoveFrameHook(Engine::FrameStage::Input, world);
}

TEST(EventSystem, ADragInsideAScrollViewScrollsAndCancelsTheButtonsClick) {
    UiTest::UiTestScene ui;
    auto& viewport = ui.Panel("Scroll", nullptr, {540, 960}, {1080, 1000});
    auto& scroll = viewport.GetGameObject().AddComponent<Engine::UI::ScrollRect>();
    auto& content = ui.Element("Content", &viewport.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, 0},
                               {1080, 3000});
    scroll.SetContent(&content);
    int clicks = 0;
    // A button near the content's top: canvas y 1460 - 100.
    ui.MakeButton("Button", &content.GetGameObject(), {540, 2900}, {400, 150}, clicks);
    ui.Down({540, 1360});
    ui.MoveTo({540, 1400});
    ui.MoveTo({540, 1460});
    EXPECT_TRUE(scroll.IsDragging());
    // The content follows the finger from where the drag began (past the threshold).
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 60.0f);
    ui.Up({540, 1460});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content.AnchoredPosition().y, 60.0f);  // it glides on after the release
    scroll.StopMovement();
    const float resting = content.AnchoredPosition().y;
    ui.Frame();
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, resting);
    auto* button = content.GetGameObject().FindChild("Button");
    ui.Tap(button->GetComponent<Engine::UI::RectTransform>()->CanvasRect().Center());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
