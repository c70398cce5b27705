// Input: the touch list and its phase rules.
#include "engine/Input.h"

#include <algorithm>

#include "engine/IInterfaceHitTest.h"

namespace Engine {

namespace {

// Turns a stream of mouse and finger events into a touch list in which each touch shows one phase
// per frame. BeginFrame must run before a frame's events are fed: it drops finished touches,
// resets the rest and replays what was held back. Feed then routes each event to Down, Move or Up,
// which either apply it or defer it when it would hide a phase the frame has yet to show. The
// first touch in the list serves as the pointer.
bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

// Mouse events share one fixed id whatever their finger field holds, so the mouse behaves as a
// single touch.
std::int64_t FingerOf(const InputEvent& event) {
    switch (event.type) {
        case InputEvent::Type::MouseDown:
        case InputEvent::Type::MouseMove:
        case InputEvent::Type::MouseUp:
        case InputEvent::Type::MouseWheel:
            return Touch::MOUSE_FINGER;
        default:
            return event.finger;
    }
}

}  // namespace

void Input::BeginFrame() {
    // Finished touches go only now, so an Ended or Cancelled touch stays readable for the whole
    // frame in which it finished.
    _touches.erase(std::remove_if(_touches.begin(), _touches.end(),
                                  [](const Touch& touch) { return IsOver(touch.phase); }),
                   _touches.end());
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    _pointerWentUp = false;
    _wheelDelta = 0.0f;
    // Replaying can defer events again, so the loop reads a separate list. Down, Up, Down, Up fed
    // in one frame takes four: the press begins, then it ends in the second, the new press begins
    // in the third and ends in the fourth.
    _applying.swap(_deferred);
    _deferred.clear();
    for (const InputEvent& event : _applying) {
        Feed(event);
    }
    _applying.clear();
}

void Input::Feed(const InputEvent& event) {
    const std::int64_t finger = FingerOf(event);
    if (finger == Touch::MOUSE_FINGER) {
        // Updated even when the event itself is deferred, so the hover position used without
        // touches is the latest one.
        _mousePosition = event.position;
    }
    switch (event.type) {
        case InputEvent::Type::FingerDown:
        case InputEvent::Type::MouseDown:
            Down(finger, event.position, event);
            break;
        case InputEvent::Type::FingerMove:
        case InputEvent::Type::MouseMove:
            Move(finger, event.position, event);
            break;
        case InputEvent::Type::FingerUp:
        case InputEvent::Type::MouseUp:
            Up(finger, event.position, TouchPhase::Ended, event);
            break;
        case InputEvent::Type::FingerCancel:
            Up(finger, event.position, TouchPhase::Cancelled, event);
            break;
        case InputEvent::Type::MouseWheel:
            _wheelDelta += event.wheel;  // a wheel has no phase: never held back
            break;
    }
}

const Touch* Input::GetTouch(int index) const {
    if (index < 0 || index >= TouchCount()) {
        return nullptr;
    }
    return &_touches[static_cast<std::size_t>(index)];
}

Vector2 Input::PointerPosition() const {
    return _touches.empty() ? _mousePosition : _touches.front().position;
}

bool Input::PointerWentDown() const {
    return !_touches.empty() && _touches.front().phase == TouchPhase::Began;
}

bool Input::PointerWentUp() const {
    return _pointerWentUp;
}

bool Input::IsOverInterface(int index) const {
    const Touch* touch = GetTouch(index);
    return touch != nullptr && IsPointOverInterface(touch->position);
}

bool Input::IsPointOverInterface(const Vector2& screenPosition) const {
    return _hitTest != nullptr && _hitTest->IsOverInterface(screenPosition);
}

Touch* Input::Find(std::int64_t finger) {
    for (Touch& touch : _touches) {
        if (touch.fingerId == finger) {
            return &touch;
        }
    }
    return nullptr;
}

// Once one event of a finger waits, its later ones must wait too, or they would overtake it and be
// applied out of order.
bool Input::HasDeferred(std::int64_t finger) const {
    return std::any_of(_deferred.begin(), _deferred.end(),
                       [finger](const InputEvent& e) { return FingerOf(e) == finger; });
}

void Input::Down(std::int64_t finger, const Vector2& position, const InputEvent& event) {
    Touch* touch = Find(finger);
    if (HasDeferred(finger) || (touch != nullptr && IsOver(touch->phase))) {
        _deferred.push_back(event);  // lifted this frame: the new press begins next frame
        return;
    }
    if (touch != nullptr) {
        return;  // a second "down" for a finger already down changes nothing
    }
    _touches.push_back({finger, position, {}, TouchPhase::Began});
    // Only a press that finds the list empty becomes the pointer; further fingers do not take part
    // in the pointer's release.
    if (_touches.size() == 1) {
        _pointerFinger = finger;
        _pointerDown = true;
    }
}

void Input::Move(std::int64_t finger, const Vector2& position, const InputEvent& event) {
    if (HasDeferred(finger)) {
        _deferred.push_back(event);
        return;
    }
    Touch* touch = Find(finger);
    if (touch == nullptr || IsOver(touch->phase)) {
        return;
    }
    if (touch->phase == TouchPhase::Began) {
        touch->position = position;  // still the frame it began in: it began here
        return;
    }
    // Several moves in one frame add up: from x 10 to 14 and then 11 gives 4 - 3 = 1, the net
    // movement since the frame began.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = TouchPhase::Moved;
}

void Input::Up(std::int64_t finger, const Vector2& position, TouchPhase phase,
               const InputEvent& event) {
    Touch* touch = Find(finger);
    // A release in the frame of its press waits for the next one, so even the quickest tap is seen
    // as Began before it is Ended.
    if (HasDeferred(finger) || (touch != nullptr && touch->phase == TouchPhase::Began)) {
        _deferred.push_back(event);
        return;
    }
    if (touch == nullptr || IsOver(touch->phase)) {
        return;
    }
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    touch->phase = phase;
    // A cancelled touch counts as the pointer going up as well; the touch's own phase tells the
    // two apart.
    if (_pointerDown && finger == _pointerFinger) {
        _pointerDown = false;
        _pointerWentUp = true;
    }
}

}  // namespace Engine
