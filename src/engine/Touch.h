// One entry of the frame's touch list. Screen positions are in pixels of the drawn frame,
// origin at the top left, y growing downwards.
#pragma once

#include <cstdint>

#include "engine/TouchPhase.h"
#include "engine/Vector2.h"

namespace Engine {

struct Touch {
    static constexpr std::int64_t MOUSE_FINGER = -1;  // the desktop mouse acting as a finger

    std::int64_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
