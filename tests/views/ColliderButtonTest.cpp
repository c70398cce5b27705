// Taps on scene objects: a press shorter than 0.2 s (or the release frame, when that is
// longer) that travelled under 30 pixels and was not released over the interface.
#include "views/ColliderButton.h"

#include <gtest/gtest.h>

#include "TouchScene.h"
#include "engine/CircleCollider.h"

namespace {

using Engine::InputEvent;

class ColliderButtonTest : public testing::Test, public TouchScene {
protected:
    ColliderButtonTest() {
        auto& planet = context.GetScene().CreateObject("Planet");
        planet.AddComponent<Engine::CircleCollider>(5.0f);  // 80 pixels round the centre
        button = &planet.AddComponent<UIBasics::ColliderButton>(input);
        subscription = button->OnClick.Subscribe([this] { ++clicks; });
    }

    UIBasics::ColliderButton* button = nullptr;
    Core::Subscription subscription;
    int clicks = 0;
};

struct TapCase {
    const char* name;
    float pressSeconds;    // the press frame's length, counted into the press
    float releaseSeconds;  // the release frame's length
    float dx, dy;          // travel between press and release, pixels
    bool mouse;            // the desktop mouse instead of a finger
    bool tap;
};

TEST_F(ColliderButtonTest, ShortNearPressesAreTapsAndLongOrFarOnesAreNot) {
    const TapCase cases[] = {
        {"0.19 s and 29 px is a tap", 0.19f, STEP, 29.0f, 0.0f, false, true},
        {"0.2 s is not", 0.2f, STEP, 0.0f, 0.0f, false, false},
        {"30 px is not", 0.19f, STEP, 30.0f, 0.0f, false, false},
        {"29 px diagonally is a tap (841 px²)", 0.1f, STEP, 20.0f, 21.0f, false, true},
        {"30 px diagonally is not (900 px²)", 0.1f, STEP, 18.0f, -24.0f, false, false},
        {"a long release frame raises the limit", 0.25f, 0.3f, 0.0f, 0.0f, false, true},
        {"but not past its own length", 0.3f, 0.3f, 0.0f, 0.0f, false, false},
        {"the desktop mouse taps too", 0.1f, STEP, 5.0f, 5.0f, true, true},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        const auto type = [&](InputEvent::Type finger, InputEvent::Type mouse) {
            return c.mouse ? mouse : finger;
        };
        Frame(c.pressSeconds, {{type(InputEvent::Type::FingerDown, InputEvent::Type::MouseDown),
                                7,
                                {360.0f, 640.0f}}});
        ASSERT_TRUE(button->IsPressed());
        Frame(c.releaseSeconds, {{type(InputEvent::Type::FingerUp, InputEvent::Type::MouseUp),
                                  7,
                                  {360.0f + c.dx, 640.0f + c.dy}}});
        EXPECT_EQ(clicks, c.tap ? 1 : 0);
        EXPECT_FALSE(button->IsPressed());
        Frame();
    }
}

TEST_F(ColliderButtonTest, PressTimeAddsUpOverTheFramesOfThePress) {
    Frame({Down(1, 360, 640)});
    for (int i = 0; i < 10; ++i) {
        Frame({Move(1, 361.0f + static_cast<float>(i), 640)});
    }
    EXPECT_FLOAT_EQ(button->PressTime(), 11 * STEP);
    Frame({Up(1, 370, 640)});  // 0.183 s, 10 px
    EXPECT_EQ(clicks, 1);

    Frame({Down(1, 360, 640)});
    for (int i = 0; i < 11; ++i) {
        Frame();
    }
    Frame({Up(1, 360, 640)});  // 12 frames: 0.2 s
    EXPECT_EQ(clicks, 1);
}

TEST_F(ColliderButtonTest, ReleaseOverTheInterfaceOrWithNobodyListeningIsNoTap) {
    Frame({Down(1, 360, 640)});
    ui.everywhere = true;  // a panel opened over the planet meanwhile
    Frame({Up(1, 360, 640)});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->IsPressed());

    ui.everywhere = false;
    subscription = {};
    Frame({Down(1, 360, 640)});
    Frame({Up(1, 360, 640)});
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(button->OnClick.HandlerCount(), 0u);
}

TEST_F(ColliderButtonTest, APressOffTheColliderOrBeforeAHideIsForgotten) {
    Frame({Down(1, 360, 200)});  // far from the planet
    EXPECT_FALSE(button->IsPressed());
    Frame({Up(1, 360, 200)});
    EXPECT_EQ(clicks, 0);

    Frame({Down(1, 360, 640)});
    button->GetGameObject().SetActive(false);
    Frame();
    button->GetGameObject().SetActive(true);
    Frame({Up(1, 360, 640)});
    EXPECT_EQ(clicks, 0);
}

}  // namespace
