// One finger as the interface's controls see it: where it is, where it went down and how far
// it moved since the last event, in frame pixels, with the canvas it pressed on.
#pragma once

#include <cstdint>

#include "engine/Vector2.h"

namespace Engine::UI {

class Canvas;

struct PointerEventData {
    std::int64_t fingerId = 0;
    Vector2 screenPosition;
    Vector2 pressScreenPosition;
    Vector2 screenDelta;
    const Canvas* canvas = nullptr;  // the canvas of the element pressed

    // The finger's position in canvas units (y up); the screen position without a canvas.
    Vector2 CanvasPosition() const;
};

}  // namespace Engine::UI
