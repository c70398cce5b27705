// Places the active children one after another, top to bottom (or left to right), each at its
// own size along the stack, optionally stretched across it, with spacing between them.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine::UI {

class StackLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Vertical, Horizontal };

    explicit StackLayoutGroup(Axis axis = Axis::Vertical) : _axis(axis) {}

    Axis GetAxis() const { return _axis; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    // Children take the whole free width of a vertical stack (height of a horizontal one).
    void SetStretchAcross(bool stretch) { _stretchAcross = stretch; }

    void SetLayout(const Vector2& size) override;

private:
    Axis _axis;
    float _spacing = 0.0f;
    bool _stretchAcross = true;
};

}  // namespace Engine::UI
