// LayoutGroup: placing a child by its top-left corner.
#include "engine/ui/LayoutGroup.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void LayoutGroup::PlaceTopLeft(RectTransform& child, float x, float y, const Vector2& size) {
    child.SetAnchor({0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
}

}  // namespace Engine::UI
