// Toggles and sliders through real taps and drags, and the scroll view's clamping and stop.
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using Engine::Vector2;

// Setters that leave the value as it was must stay silent, while a change by code or by touch must
// update both the mark and the listeners.
TEST(Toggle, SettingItsOwnValueRaisesNothingAndATapFlipsIt) {
    UiTest::UiTestScene ui;
    auto& image = ui.Panel("Toggle", nullptr, {500, 500}, {160, 80});
    auto& toggle = image.GetGameObject().AddComponent<Engine::UI::Toggle>();
    auto& mark = image.GetGameObject().CreateChild("Mark");
    toggle.SetOnMark(&mark);
    std::vector<bool> heard;
    toggle.OnValueChanged.AddListener([&heard](bool on) { heard.push_back(on); });

    toggle.SetIsOn(false);  // already off
    EXPECT_TRUE(heard.empty());
    toggle.SetIsOn(true);
    toggle.SetIsOn(true);
    // The second SetIsOn(true) matched the current value, so a single true was heard.
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_TRUE(mark.ActiveSelf());
    ui.Tap({500, 500});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_FALSE(mark.ActiveSelf());
    // The value becomes true again, yet the list keeps its two entries, true from the setter and
    // false from the tap. The extra parentheses below keep the comma inside one macro argument.
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

class SliderTest : public testing::Test {
protected:
    SliderTest() {
        // A track from canvas x 140 to 940 at y 500.
        auto& image = ui.Panel("Slider", nullptr, {540, 500}, {800, 60});
        slider = &image.GetGameObject().AddComponent<Engine::UI::Slider>();
        // The fill starts with no size and is stretched over the track; from then on the slider
        // shows its value through the fill's right anchor, which the tap test reads back.
        fill = &ui.Element("Fill", &image.GetGameObject(), {0, 0}, {0, 0}, {0, 0}, {0, 0});
        fill->Stretch();
        slider->SetFillRect(fill);
        slider->OnValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    UiTest::UiTestScene ui;
    Engine::UI::Slider* slider = nullptr;
    Engine::UI::RectTransform* fill = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ATapPutsTheValueUnderTheFinger) {
    struct Case {
        float x;
        float value;
    };
    // The value is (x - 140) / 800, so 700 gives 560 / 800 = 0.7. A panel's right edge does not
    // count as inside, so the tap is at 939.99 instead of 940. The plain ratio there is 0.9999875,
    // and the slider must still report exactly 1.
    const Case cases[] = {{340, 0.25f}, {540, 0.5f}, {939.99f, 1.0f}, {140, 0.0f}, {700, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ui.Tap({c.x, 500});
        EXPECT_FLOAT_EQ(slider->Value(), c.value);
        EXPECT_FLOAT_EQ(fill->AnchorMax().x, c.value);
    }
    // Each tap moves to a different value and must be heard once, so the release may not repeat
    // what the press already reported.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 1.0f, 0.0f, 0.7f}));
}

TEST_F(SliderTest, ADragFollowsTheFingerAndStopsAtTheEnds) {
    // The press alone sets 0.5, before any movement; it is the first value in the list below.
    ui.Down({540, 500});
    ui.MoveTo({600, 510});
    EXPECT_FLOAT_EQ(slider->Value(), 0.575f);
    // Unclamped, this would be (2000 - 140) / 800 = 2.325. The finger has also left the track's
    // height, 470 to 530, and the slider must keep following it.
    ui.MoveTo({2000, 400});  // far past the right end
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    ui.Up({2000, 400});
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0.575f, 1.0f}));
    slider->SetValue(1.0f);  // no change, nothing heard
    // The value is clamped to 0 before it is stored, and going from 1 to 0 adds the fourth event.
    slider->SetValue(-3.0f);
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(heard.size(), 4u);
}

class ScrollTest : public testing::Test {
protected:
    ScrollTest() {
        // A viewport from canvas y 460 to 1460, content 3000 tall hanging from its top.
        auto& viewport = ui.Panel("Scroll", nullptr, {540, 960}, {1080, 1000});
        scroll = &viewport.GetGameObject().AddComponent<Engine::UI::ScrollRect>();
        content = &ui.Element("Content", &viewport.GetGameObject(), {0.5f, 1}, {0.5f, 1}, {0, 0},
                              {1080, 3000});
        scroll->SetContent(content);
    }
    // Zero shows the top of the content. Growing values move it up, as far as 3000 - 1000 = 2000
    // at the bottom.
    float ContentY() const { return content->AnchoredPosition().y; }
    // Drags in four equal steps and lifts at the last point, so the scroll view has recent
    // movement to turn into a glide. The start must lie between y 460 and 1460, or the touch would
    // miss the viewport.
    void Fling(float fromY, float toY) {
        ui.Down({540, fromY});
        for (int i = 1; i <= 4; ++i) {
            ui.MoveTo({540, fromY + (toY - fromY) * static_cast<float>(i) / 4.0f});
        }
        ui.Up({540, toY});
    }
    UiTest::UiTestScene ui;
    Engine::UI::ScrollRect* scroll = nullptr;
    Engine::UI::RectTransform* content = nullptr;
};

TEST_F(ScrollTest, TheContentStopsAtTheTopAndBottomEdges) {
    // Setting the position directly bypasses the scroll view, so the limits take effect in the
    // frame that follows.
    content->SetAnchoredPosition({0, -300});  // dragged down past the top
    ui.Frame();
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    content->SetAnchoredPosition({0, 5000});  // past the bottom: 2000 is the most
    ui.Frame();
    EXPECT_FLOAT_EQ(ContentY(), 2000.0f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.0f);
    // The normalized position runs from 1 at the top to 0 at the bottom, so 0.5 means 1000 of the
    // 2000 units. It applies at once, without a frame.
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 1000.0f);
    // The scrollable range would be 600 - 1000 = -400; it must count as zero instead of pushing
    // the content below the top.
    content->SetSizeDelta({1080, 600});  // shorter than the viewport: back to the top
    ui.Frame();
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(ScrollTest, AFlingGlidesSlowsDownAndStopsWhenTold) {
    // The drag covers at most 400 of the 2000 units, which leaves room to glide without the edge
    // causing the slowdown.
    Fling(600, 1000);
    const float released = ContentY();
    EXPECT_GT(scroll->Velocity(), 0.0f);
    ui.Frame();
    const float afterOne = ContentY();
    ui.Frame();
    EXPECT_GT(afterOne, released);
    EXPECT_GT(ContentY() - afterOne, 0.0f);
    EXPECT_LT(ContentY() - afterOne, afterOne - released);  // slowing down
    // Several frames follow because a leftover velocity would show up as movement only once time
    // passes.
    scroll->StopMovement();
    const float stopped = ContentY();
    for (int i = 0; i < 10; ++i) {
        ui.Frame();
    }
    EXPECT_FLOAT_EQ(ContentY(), stopped);
}

TEST_F(ScrollTest, AGlideEndsAtTheEdgeItReaches) {
    // Each fling travels 900 units, so three of them carry the content through its 2000 units. The
    // 600 frames then give any glide ample time to end.
    for (int i = 0; i < 3; ++i) {
        Fling(500, 1400);
    }
    for (int i = 0; i < 600; ++i) {
        ui.Frame();
    }
    EXPECT_FLOAT_EQ(ContentY(), 2000.0f);
    // Reaching the edge must also clear the velocity, not just hold the position against it.
    EXPECT_FLOAT_EQ(scroll->Velocity(), 0.0f);
}

}  // namespace
