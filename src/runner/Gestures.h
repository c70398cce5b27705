// The runner's touch gestures as real finger events, one frame apart: a tap, a one-finger
// drag and a two-finger pinch, in screen pixels. It pushes events and runs frames through the
// two calls it is given, so it knows nothing of the game it drives.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/InputEvent.h"
#include "engine/Vector2.h"

namespace Runner {

class Gestures {
public:
    static constexpr std::int64_t TAP_FINGER = 0;  // the finger the world commands touch with
    // The fingers of the drag and pinch gestures, and their length when a script gives none.
    static constexpr std::int64_t DRAG_FINGER = TAP_FINGER;
    static constexpr std::int64_t PINCH_SECOND_FINGER = 1;
    static constexpr double GESTURE_SECONDS = 0.5;
    static constexpr double GESTURE_MAX_SECONDS = 60.0;

    using PushEvent = std::function<void(const Engine::InputEvent&)>;
    using RunFrame = std::function<void()>;

    // `stepSeconds` is the length of one frame that `runFrame` runs.
    Gestures(PushEvent pushEvent, RunFrame runFrame, double stepSeconds);

    // A finger down at `point`, up there a frame later (two frames run).
    void Tap(Engine::Vector2 point);
    // The finger goes down at `from`, is held for `seconds` (whole frames, at least one),
    // moving in even steps to reach `to` on the frame before it lifts there. Returns the frames
    // it was held.
    int Drag(Engine::Vector2 from, Engine::Vector2 to, double seconds);
    // Two fingers side by side about `centre`: down `fromDistance` pixels apart, spread (or
    // closed) in even steps over `seconds` to `toDistance` apart, lifted together on the next
    // frame. Returns the frames of moves.
    int Pinch(Engine::Vector2 centre, float fromDistance, float toDistance, double seconds);

private:
    int FramesFor(double seconds) const;  // `seconds` in whole frames, at least one
    void PushFinger(Engine::InputEvent::Type type, std::int64_t finger, Engine::Vector2 at);

    PushEvent _pushEvent;
    RunFrame _runFrame;
    double _stepSeconds;
};

}  // namespace Runner
