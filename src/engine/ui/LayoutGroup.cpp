// LayoutGroup: placing a child by its top-left corner.
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Turns a layout's coordinates, measured right and down from the parent's top-left corner, into
// the anchor, size and pivot offset of a RectTransform, and gathers the children to place.
void LayoutGroup::PlaceTopLeft(RectTransform& child, float x, float y, const Vector2& size) {
    child.SetAnchor({0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.Pivot();
    // Canvas y grows upwards, hence the minus: x 10, y 20, size (100, 40) and a centred pivot give
    // (60, -40).
    child.SetAnchoredPosition({x + size.x * pivot.x, -(y + size.y * (1.0f - pivot.y))});
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    const GameObject& self = GetGameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        GameObject& child = self.Child(i);
        if (!child.ActiveSelf()) {
            continue;
        }
        if (auto* rect = child.GetComponent<RectTransform>()) {
            children.push_back(rect);
        }
    }
    return children;
}

}  // namespace Engine::UI
