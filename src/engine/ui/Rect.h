// A rectangle on the interface in canvas units: x, y its bottom-left corner (y grows upwards,
// as on the canvas), width and height.
#pragma once

#include "engine/Vector2.h"

namespace Engine::UI {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float Left() const { return x; }
    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y; }
    constexpr float Top() const { return y + height; }
    constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // Half-open on the right and top, so two rectangles that touch never share a point.
    constexpr bool Contains(const Vector2& p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // The part both share; an empty rectangle (zero size) where they do not meet.
    static Rect Intersection(const Rect& a, const Rect& b);

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine::UI
