// Questions about the frame's touches by index (0 the first finger down, 1 the second), as the
// world camera asks them: where a finger is, its phase, whether a pinch or a pan begins.
#pragma once

#include "engine/Component.h"
#include "engine/TouchPhase.h"
#include "engine/Vector3.h"

namespace Engine {
class Input;
}

namespace Views {

// Add it to the camera rig: `rig.AddComponent<Views::TouchComponent>(game.FrameInput())`.
class TouchComponent final : public Engine::Component {
public:
    // `input` is the frame's touch list; it must outlive the component.
    explicit TouchComponent(const Engine::Input& input);

    // The screen position of touch `index` as (x, y, 0); (0, 0, 0) when there is none.
    Engine::Vector3 GetTapPosition(int index) const;
    // True when touch `index` exists and is in `phase`.
    bool CheckTouchPhase(Engine::TouchPhase phase, int index) const;
    // A second finger came down this frame while the first one still rests on the screen.
    bool IsZoomStarted() const;
    // Touch `index` began this frame and is not over an interface element.
    bool IsMouseDown(int index) const;
    bool IsMouseUp(int index) const;    // touch `index` ended this frame
    bool IsMouseHeld(int index) const;  // touch `index` moved this frame
    // Mouse-wheel notches turned this frame (positive away from the user), when the mouse is
    // not over the interface; 0 on a phone.
    float WheelDelta() const;

private:
    const Engine::Input& _input;
};

}  // namespace Views
