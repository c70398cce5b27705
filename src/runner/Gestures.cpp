// Gestures: taps, drags and pinches as finger events over whole frames.
#include "runner/Gestures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Runner {

// Plays each gesture as finger events with a frame run after every step, so the game meets the
// positions one frame at a time. Each gesture ends with the finger lifted and one more frame,
// leaving no touch held for the next one. The step length only serves to turn seconds into frame
// counts.
Gestures::Gestures(PushEvent pushEvent, RunFrame runFrame, double stepSeconds)
    : _pushEvent(std::move(pushEvent)), _runFrame(std::move(runFrame)), _stepSeconds(stepSeconds) {}

void Gestures::Tap(Engine::Vector2 point) {
    PushFinger(Engine::InputEvent::Type::FingerDown, TAP_FINGER, point);
    _runFrame();
    PushFinger(Engine::InputEvent::Type::FingerUp, TAP_FINGER, point);
    _runFrame();
}

int Gestures::FramesFor(double seconds) const {
    // Rounds to the nearest frame: with a step of 0.02, 0.5 seconds gives 25 and 0 gives 1.
    return std::max(1, static_cast<int>(std::lround(seconds / _stepSeconds)));
}

void Gestures::PushFinger(Engine::InputEvent::Type type, std::int64_t finger, Engine::Vector2 at) {
    Engine::InputEvent event;
    event.type = type;
    event.finger = finger;
    event.position = at;
    _pushEvent(event);
}

int Gestures::Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds) {
    using Type = Engine::InputEvent::Type;
    const int held = FramesFor(seconds);
    PushFinger(Type::FingerDown, DRAG_FINGER, from);
    _runFrame();
    // The frame of the touch down counts as held, which leaves held - 1 moves: 5 frames give t =
    // 0.25, 0.5, 0.75, 1. With one frame the loop is skipped, so the division by zero is not
    // reached.
    for (int i = 1; i < held; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(held - 1);
        PushFinger(Type::FingerMove, DRAG_FINGER, from + (to - from) * t);
        _runFrame();
    }
    PushFinger(Type::FingerUp, DRAG_FINGER, to);
    _runFrame();
    return held;
}

int Gestures::Pinch(Engine::Vector2 centre, float fromDistance, float toDistance, double seconds) {
    using Type = Engine::InputEvent::Type;
    const auto fingers = [&](Type type, float distance) {
        const Engine::Vector2 half{distance / 2.0f, 0.0f};
        PushFinger(type, DRAG_FINGER, centre - half);
        PushFinger(type, PINCH_SECOND_FINGER, centre + half);
        _runFrame();
    };
    const int moves = FramesFor(seconds);
    fingers(Type::FingerDown, fromDistance);
    // Unlike in Drag, the frame of the touch down is not counted, so moves + 2 frames run in all.
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        fingers(Type::FingerMove, fromDistance + (toDistance - fromDistance) * t);
    }
    fingers(Type::FingerUp, toDistance);
    return moves;
}

}  // namespace Runner
