// SdlEventTranslator: SDL_Event to pointer and lifecycle events.
#include "engine/sdl/SdlEventTranslator.h"

#include <SDL.h>

namespace Engine {

// Sizes of zero or less become 1, because Pointer divides by the window size. Call this before
// Pointer whenever the window or the frame may have changed size.
void SdlEventTranslator::SetSizes(int windowWidth, int windowHeight, int pixelWidth,
                                  int pixelHeight) {
    _windowWidth = windowWidth > 0 ? windowWidth : 1;
    _windowHeight = windowHeight > 0 ? windowHeight : 1;
    _pixelWidth = pixelWidth > 0 ? pixelWidth : 1;
    _pixelHeight = pixelHeight > 0 ? pixelHeight : 1;
}

std::optional<InputEvent> SdlEventTranslator::Pointer(const SDL_Event& event) const {
    // Mouse positions need the ratio of frame pixels to window units: a window 800 units wide
    // drawn at 1600 pixels gives 2, so x = 100 lands at 200.
    const float scaleX = static_cast<float>(_pixelWidth) / static_cast<float>(_windowWidth);
    const float scaleY = static_cast<float>(_pixelHeight) / static_cast<float>(_windowHeight);
    const auto mouseAt = [&](int x, int y) {
        return Vector2(static_cast<float>(x) * scaleX, static_cast<float>(y) * scaleY);
    };
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                return std::nullopt;
            }
            InputEvent out;
            // The case labels let in three types only, so what is neither down nor up is a move.
            out.type = event.type == SDL_FINGERDOWN ? InputEvent::Type::FingerDown
                       : event.type == SDL_FINGERUP ? InputEvent::Type::FingerUp
                                                    : InputEvent::Type::FingerMove;
            // The finger's id ties its down, move and up events together while several fingers
            // touch at once.
            out.finger = static_cast<std::int64_t>(event.tfinger.fingerId);
            // Fingers are normalised, so they are scaled by the frame size alone: 0.25 across a
            // frame 1600 pixels wide is 400. The window ratio used for the mouse would be wrong
            // here.
            out.position = {event.tfinger.x * static_cast<float>(_pixelWidth),
                            event.tfinger.y * static_cast<float>(_pixelHeight)};
            return out;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Other buttons give no pointer event, neither on press nor on release, so a right
            // click cannot end a press of the left button.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return std::nullopt;
            }
            InputEvent out;
            out.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown
                                                         : InputEvent::Type::MouseUp;
            out.position = mouseAt(event.button.x, event.button.y);
            return out;
        }
        // Motion is passed on whether or not a button is held; telling a drag from a hover is left
        // to the receiver.
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            InputEvent out;
            out.type = InputEvent::Type::MouseMove;
            out.position = mouseAt(event.motion.x, event.motion.y);
            return out;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) {
                return std::nullopt;
            }
            InputEvent out;
            out.type = InputEvent::Type::MouseWheel;
            // The wheel event's own x and y are scroll amounts, so the place comes from the mouse
            // position it carries, scaled like the other mouse events.
            out.position = mouseAt(event.wheel.mouseX, event.wheel.mouseY);
            // Natural scrolling reports the wheel flipped; turn it back to "away from the user".
            out.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                        : event.wheel.preciseY;
            return out;
        }
        default:
            return std::nullopt;
    }
}

std::optional<LifecycleEvent> SdlEventTranslator::Lifecycle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        // Both the user closing the game and the system ending it arrive as the same Quit notice.
        case SDL_APP_TERMINATING:
            return LifecycleEvent::Quit;
        // Background and focus notices leave _paused alone: they are passed on each time and
        // neither start nor end a pause.
        case SDL_APP_WILLENTERBACKGROUND:
            return LifecycleEvent::EnteredBackground;
        case SDL_APP_DIDENTERFOREGROUND:
            return LifecycleEvent::EnteredForeground;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    return LifecycleEvent::FocusLost;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    return LifecycleEvent::FocusGained;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Minimising may bring a hidden event as well. The first of the two sets
                    // _paused and reports the pause; the second finds it set and reports nothing.
                    if (_paused) {
                        return std::nullopt;
                    }
                    _paused = true;
                    return LifecycleEvent::Paused;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    // The flag starts false, so the shown event of a new window stops here. After
                    // a pause, the first of restored or shown clears it and the other is dropped.
                    if (!_paused) {
                        return std::nullopt;
                    }
                    _paused = false;
                    return LifecycleEvent::Resumed;
                default:
                    return std::nullopt;
            }
        default:
            return std::nullopt;
    }
}

// The repeat count is 0 only for the first press, so holding the key goes back one step, not many.
bool SdlEventTranslator::IsBack(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN && event.key.repeat == 0 &&
           (event.key.keysym.sym == SDLK_AC_BACK || event.key.keysym.sym == SDLK_ESCAPE);
}

}  // namespace Engine
