// A pointer event as a backend hands it to the touch list: a finger or the left mouse
// button, already in frame pixels. Mouse events that the system made up from fingers never
// become one of these.
#pragma once

#include <cstdint>

#include "engine/Vector2.h"

namespace Engine {

struct InputEvent {
    enum class Type {
        FingerDown,
        FingerMove,
        FingerUp,
        FingerCancel,
        MouseDown,
        MouseMove,
        MouseUp,
        MouseWheel  // the wheel turned, with the mouse at `position`
    };

    Type type = Type::FingerDown;
    std::int64_t finger = 0;  // the finger's id; unused for the mouse
    Vector2 position;
    float wheel = 0.0f;  // MouseWheel: notches turned, positive away from the user
};

}  // namespace Engine
