// The base of the components that place their object's active children (a grid, a stack).
// Layouts are applied top-down before every draw and hit test, and at once on request
// (LayoutRebuilder), so a size set in one frame takes effect in the same frame.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace Engine::UI {

class RectTransform;

class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    // Where the children as a block sit in the free space: x 0 left .. 1 right, y 0 top .. 1
    // bottom.
    struct Alignment {
        float x = 0.0f;
        float y = 0.0f;
    };
    static constexpr Alignment UPPER_LEFT{0.0f, 0.0f};
    static constexpr Alignment UPPER_CENTER{0.5f, 0.0f};
    static constexpr Alignment MIDDLE_CENTER{0.5f, 0.5f};

    void SetPadding(const Padding& padding) { _padding = padding; }
    const Padding& GetPadding() const { return _padding; }
    void SetChildAlignment(Alignment alignment) { _alignment = alignment; }
    Alignment ChildAlignment() const { return _alignment; }

    // Places the children inside a rectangle of `size` canvas units (the object's own).
    virtual void SetLayout(const Vector2& size) = 0;

protected:
    // Puts `child` so that its rectangle's top-left corner is `x` right of and `y` below the
    // parent's top-left corner, `size` big, whatever its pivot.
    static void PlaceTopLeft(RectTransform& child, float x, float y, const Vector2& size);
    // The rectangles of the children that take part: active ones, in child order.
    std::vector<RectTransform*> LaidOutChildren() const;

private:
    Padding _padding;
    Alignment _alignment = UPPER_LEFT;
};

}  // namespace Engine::UI
