// The frame's touch list, rebuilt every frame from the backend's pointer events: fingers in
// the order they went down, and the desktop mouse (left button held) as one more finger.
// A finger changes phase at most once per frame: a tap that goes down and up between two
// frames shows as began on one frame and ended on the next, so no tap is lost.
#pragma once

#include <vector>

#include "engine/InputEvent.h"
#include "engine/Touch.h"

namespace Engine {

class IInterfaceHitTest;

class Input {
public:
    // Starts a frame: drops the touches that ended, marks the others stationary and applies
    // the events held back from the previous frame.
    void BeginFrame();
    // Applies one event to the current frame (or holds it for the next, see above).
    void Feed(const InputEvent& event);

    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch* GetTouch(int index) const;  // null when there is no such touch

    // Where the pointer is: the first touch, else the last known mouse position.
    Vector2 PointerPosition() const;
    // The first touch went down / its finger lifted (or was cancelled) this frame.
    bool PointerWentDown() const;
    bool PointerWentUp() const;

    // Set by the interface kit; without one nothing is over the interface.
    void SetInterfaceHitTest(const IInterfaceHitTest* hitTest) { _hitTest = hitTest; }
    // True when touch `index` exists and lies over an interface element.
    bool IsOverInterface(int index) const;
    // True when a screen point lies over an interface element.
    bool IsPointOverInterface(const Vector2& screenPosition) const;

    // Mouse-wheel notches turned this frame, positive away from the user (0 on a phone).
    float WheelDelta() const { return _wheelDelta; }

private:
    Touch* Find(std::int64_t finger);
    bool HasDeferred(std::int64_t finger) const;
    void Down(std::int64_t finger, const Vector2& position, const InputEvent& event);
    void Move(std::int64_t finger, const Vector2& position, const InputEvent& event);
    void Up(std::int64_t finger, const Vector2& position, TouchPhase phase,
            const InputEvent& event);

    std::vector<Touch> _touches;
    std::vector<InputEvent> _deferred;  // events that would change a finger's phase twice
    std::vector<InputEvent> _applying;  // scratch while the deferred ones are replayed
    Vector2 _mousePosition;
    float _wheelDelta = 0.0f;
    bool _pointerWentUp = false;
    std::int64_t _pointerFinger = 0;  // the finger that was touch 0 when it went down
    bool _pointerDown = false;
    const IInterfaceHitTest* _hitTest = nullptr;
};

}  // namespace Engine
