// PointerEventData: the finger's point in canvas units.
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Canvas.h"

namespace Engine::UI {

Vector2 PointerEventData::CanvasPosition() const {
    return canvas != nullptr ? canvas->ScreenToCanvas(screenPosition) : screenPosition;
}

}  // namespace Engine::UI
