// StackLayoutGroup: children in a row or a column at their own lengths.
#include "engine/ui/StackLayoutGroup.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Works in two passes: the first adds up the children's lengths to find where the stack starts,
// the second places each child and moves that position on.
void StackLayoutGroup::SetLayout(const Vector2& size) {
    const std::vector<RectTransform*> children = LaidOutChildren();
    if (children.empty()) {
        return;
    }
    const bool vertical = _axis == Axis::Vertical;
    const Padding& pad = GetPadding();
    const Alignment align = ChildAlignment();
    const float freeAcross =
        vertical ? size.x - pad.left - pad.right : size.y - pad.top - pad.bottom;
    float total = 0.0f;
    for (const RectTransform* child : children) {
        total += vertical ? child->SizeDelta().y : child->SizeDelta().x;
    }
    // One gap fewer than there are children; the early return for no children keeps this unsigned
    // subtraction from wrapping.
    total += _spacing * static_cast<float>(children.size() - 1);
    const float freeAlong =
        vertical ? size.y - pad.top - pad.bottom : size.x - pad.left - pad.right;
    // The alignment is a share of the slack. With height 200, padding 10, two children of 40 and
    // spacing 20, the slack is 180 - 100 = 80, so an alignment of 0.5 starts the stack at 50.
    float along =
        (vertical ? pad.top : pad.left) + (freeAlong - total) * (vertical ? align.y : align.x);
    for (RectTransform* child : children) {
        Vector2 childSize = child->SizeDelta();
        // Refers into the local childSize, so stretching changes the size passed to PlaceTopLeft.
        float& across = vertical ? childSize.x : childSize.y;
        if (_stretchAcross) {
            across = freeAcross;
        }
        const float acrossStart = (vertical ? pad.left : pad.top) +
                                  (freeAcross - across) * (vertical ? align.x : align.y);
        if (vertical) {
            PlaceTopLeft(*child, acrossStart, along, childSize);
            along += childSize.y + _spacing;
        } else {
            PlaceTopLeft(*child, along, acrossStart, childSize);
            along += childSize.x + _spacing;
        }
    }
}

}  // namespace Engine::UI
