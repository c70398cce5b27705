// Events pushed through SDL's queue reach the touch list once each: fingers, the real mouse,
// and none of the mouse events SDL makes up from fingers; window events become lifecycle ones.
#include "engine/sdl/SdlEventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Input.h"

namespace {

using Engine::LifecycleEvent;
using Engine::TouchPhase;

// Events go through SDL's own queue rather than straight to the translator. Frame then drains the
// queue as a main loop would, feeding pointer events to the input and collecting the notices in
// order.
class SdlEvents : public testing::Test {
protected:
    void SetUp() override {
        // The event subsystem is enough for a queue, so no window or display is needed.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // The queue may hold events from the start-up or from an earlier test, and they would show
        // up in the first frame.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // A 400 × 800 window drawn at twice its size (a high-DPI screen).
        translator.SetSizes(400, 800, 800, 1600);
    }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

    // SDL gives finger positions as fractions of the window, from 0 to 1. The default device is an
    // ordinary touch device, and tests pass a special one to stand for the mouse.
    void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        // SDL returns 1 when the event was queued, 0 when a filter dropped it and a negative
        // number on an error, so only 1 will do.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Unlike fingers, mouse positions are in window units, which have to be scaled to frame
    // pixels.
    void PushButton(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    void PushWindow(Uint8 windowEvent) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = windowEvent;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // One frame: drain the queue into the touch list; lifecycle notices are collected.
    void Frame() {
        input.BeginFrame();
        SDL_Event e;
        while (SDL_PollEvent(&e) != 0) {
            // Each event is offered to both translations, and either one gives an empty result for
            // an event that is not its concern.
            if (const auto pointer = translator.Pointer(e)) {
                input.Feed(*pointer);
            }
            if (const auto notice = translator.Lifecycle(e)) {
                lifecycle.push_back(*notice);
            }
        }
    }

    Engine::SdlEventTranslator translator;
    Engine::Input input;
    std::vector<LifecycleEvent> lifecycle;
};

TEST_F(SdlEvents, TwoFingersArriveInFramePixelsAndOneLifts) {
    PushFinger(SDL_FINGERDOWN, 11, 0.25f, 0.5f);
    PushFinger(SDL_FINGERDOWN, 12, 0.75f, 0.5f);
    Frame();
    ASSERT_EQ(input.TouchCount(), 2);
    // Fractions are taken of the drawn size, not the window's: 0.25 × 800 = 200 and 0.5 × 1600 =
    // 800.
    EXPECT_EQ(input.GetTouch(0)->position, Engine::Vector2(200, 800));
    EXPECT_EQ(input.GetTouch(1)->position, Engine::Vector2(600, 800));

    PushFinger(SDL_FINGERMOTION, 12, 0.5f, 0.5f);
    PushFinger(SDL_FINGERUP, 11, 0.25f, 0.5f);
    Frame();
    // A lifted finger stays in the list for the frame in which it lifts, so that its end can be
    // seen. In the next frame it is gone and the other finger moves up to index 0.
    EXPECT_EQ(input.GetTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(1)->phase, TouchPhase::Moved);
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->fingerId, 12);
}

TEST_F(SdlEvents, MouseEventsMadeUpFromFingersAreIgnored) {
    PushFinger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
    // SDL marks a mouse event that it made from a finger with this id. Counting it would turn one
    // tap into two touches.
    PushButton(SDL_MOUSEBUTTONDOWN, 200, 400, SDL_TOUCH_MOUSEID);
    Frame();
    EXPECT_EQ(input.TouchCount(), 1);  // the finger alone, not the echo

    PushFinger(SDL_FINGERUP, 5, 0.5f, 0.5f);
    PushButton(SDL_MOUSEBUTTONUP, 200, 400, SDL_TOUCH_MOUSEID);
    Frame();
    // A second frame is needed because the lifted finger still counts in the first.
    Frame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(SdlEvents, TheRealMouseIsTouchZeroAndFingersMadeFromItAreIgnored) {
    PushButton(SDL_MOUSEBUTTONDOWN, 100, 300);
    // This is the same press seen as a finger: 0.25 × 800 = 200 and 0.375 × 1600 = 600, the very
    // point the mouse gives. The device id marks it as made from the mouse.
    PushFinger(SDL_FINGERDOWN, 0, 0.25f, 0.375f, SDL_MOUSE_TOUCHID);
    Frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0)->fingerId, Engine::Touch::MOUSE_FINGER);
    EXPECT_EQ(input.GetTouch(0)->position, Engine::Vector2(200, 600));  // window units × 2

    SDL_Event right{};
    right.type = SDL_MOUSEBUTTONDOWN;
    right.button.button = SDL_BUTTON_RIGHT;
    // Asked directly, without the queue: the right button gives no pointer event at all.
    EXPECT_FALSE(translator.Pointer(right).has_value());
}

TEST_F(SdlEvents, WheelNotchesAddUpForOneFrameAwayFromTheUserWhateverTheScrollSetting) {
    // Fills both wheel fields. The whole-number one turns -0.5 into 0, so half a notch survives
    // only in the precise one.
    const auto wheel = [](float y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.which = which;
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        e.wheel.mouseX = 100;
        e.wheel.mouseY = 300;
        return e;
    };
    for (const SDL_Event& e : {wheel(1.0f, SDL_MOUSEWHEEL_NORMAL),
                               wheel(-0.5f, SDL_MOUSEWHEEL_FLIPPED),  // natural scrolling
                               wheel(4.0f, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID)}) {
        // SDL takes a pointer to a changeable event, and the elements of the list are constant.
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1) << SDL_GetError();
    }
    Frame();
    // The flipped direction reverses the sign, so -0.5 counts as +0.5 and the sum is 1 + 0.5. The
    // 4 notches carry the id of a mouse made from touch and are left out.
    EXPECT_FLOAT_EQ(input.WheelDelta(), 1.5f);
    EXPECT_EQ(input.TouchCount(), 0);                               // a wheel is no finger
    EXPECT_EQ(input.PointerPosition(), Engine::Vector2(200, 600));  // window units × 2
    Frame();
    // The sum covers one frame only and starts again from zero.
    EXPECT_EQ(input.WheelDelta(), 0.0f);
}

// Nine events become seven notices, because pausing is a state and only its changes are reported.
// Being shown without an earlier pause gives nothing, and being hidden while already minimized
// adds no second pause.
TEST_F(SdlEvents, WindowAndApplicationEventsBecomeLifecycleNotices) {
    PushWindow(SDL_WINDOWEVENT_SHOWN);  // shown at start: no resume
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    PushWindow(SDL_WINDOWEVENT_HIDDEN);  // the same pause, reported once
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event app{};
    for (Uint32 type : {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND, SDL_QUIT}) {
        app.type = type;
        ASSERT_EQ(SDL_PushEvent(&app), 1);
    }
    Frame();
    const std::vector<LifecycleEvent> expected = {LifecycleEvent::FocusLost,
                                                  LifecycleEvent::Paused,
                                                  LifecycleEvent::Resumed,
                                                  LifecycleEvent::FocusGained,
                                                  LifecycleEvent::EnteredBackground,
                                                  LifecycleEvent::EnteredForeground,
                                                  LifecycleEvent::Quit};
    EXPECT_EQ(lifecycle, expected);
}

// The check needs only the event itself, so no queue is involved. A back press is a key going down
// for the first time: a repeat, a release and the similar-sounding backspace all fail it.
TEST_F(SdlEvents, TheBackKeyIsAndroidsBackOrEscapePressedNotHeldNorAnotherKey) {
    struct Case {
        Uint32 type;
        SDL_Keycode key;
        Uint8 repeat;
        bool back;
    };
    const Case cases[] = {{SDL_KEYDOWN, SDLK_AC_BACK, 0, true},
                          {SDL_KEYDOWN, SDLK_ESCAPE, 0, true},
                          {SDL_KEYDOWN, SDLK_ESCAPE, 1, false},  // held: repeats are no press
                          {SDL_KEYUP, SDLK_AC_BACK, 0, false},
                          {SDL_KEYDOWN, SDLK_BACKSPACE, 0, false}};
    for (const Case& c : cases) {
        // The repeat count is a byte, which a stream would print as a character, hence the
        // conversion to int.
        SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.key) << " repeat " << int{c.repeat});
        SDL_Event e{};
        e.type = c.type;
        e.key.keysym.sym = c.key;
        e.key.repeat = c.repeat;
        EXPECT_EQ(Engine::SdlEventTranslator::IsBack(e), c.back);
    }
}

}  // namespace
