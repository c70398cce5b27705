// TouchComponent: touch queries over the frame's touch list.
#include "views/TouchComponent.h"

#include "engine/Input.h"

namespace Views {

// Answers each question afresh from the input's current touch list and stores nothing between
// frames. A missing touch makes the phase queries false, so callers need not check that a finger
// exists first.
TouchComponent::TouchComponent(const Engine::Input& input) : _input(input) {}

Engine::Vector3 TouchComponent::GetTapPosition(int index) const {
    const Engine::Touch* touch = _input.GetTouch(index);
    // The fallback equals a real touch at the origin, so check the phase when the difference
    // matters.
    return touch != nullptr ? Engine::Vector3(touch->position.x, touch->position.y, 0.0f)
                            : Engine::Vector3();
}

bool TouchComponent::CheckTouchPhase(Engine::TouchPhase phase, int index) const {
    const Engine::Touch* touch = _input.GetTouch(index);
    return touch != nullptr && touch->phase == phase;
}

bool TouchComponent::IsZoomStarted() const {
    // A first finger that lifts in the very frame the second lands is still listed, and must not
    // begin a pinch.
    if (CheckTouchPhase(Engine::TouchPhase::Ended, 0) ||
        CheckTouchPhase(Engine::TouchPhase::Cancelled, 0)) {
        return false;
    }
    return CheckTouchPhase(Engine::TouchPhase::Began, 1);
}

bool TouchComponent::IsMouseDown(int index) const {
    return CheckTouchPhase(Engine::TouchPhase::Began, index) && !_input.IsOverInterface(index);
}

bool TouchComponent::IsMouseUp(int index) const {
    // A cancelled touch does not count as up; ask CheckTouchPhase for that.
    return CheckTouchPhase(Engine::TouchPhase::Ended, index);
}

bool TouchComponent::IsMouseHeld(int index) const {
    return CheckTouchPhase(Engine::TouchPhase::Moved, index);
}

float TouchComponent::WheelDelta() const {
    const float wheel = _input.WheelDelta();
    // With no wheel movement the interface lookup is skipped.
    if (wheel == 0.0f || _input.IsPointOverInterface(_input.PointerPosition())) {
        return 0.0f;
    }
    return wheel;
}

}  // namespace Views
