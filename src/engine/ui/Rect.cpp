// Rect: the one operation that needs a body.
#include "engine/ui/Rect.h"

#include <algorithm>

namespace Engine::UI {

// Takes the larger of the two lower edges and the smaller of the two upper ones on each axis; what
// lies between is shared.
Rect Rect::Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.Left(), b.Left());
    const float bottom = std::max(a.Bottom(), b.Bottom());
    const float right = std::min(a.Right(), b.Right());
    const float top = std::min(a.Top(), b.Top());
    // Spans that only touch, such as 0..10 and 10..20, also count as not meeting.
    if (right <= left || top <= bottom) {
        return {left, bottom, 0.0f, 0.0f};
    }
    return {left, bottom, right - left, top - bottom};
}

}  // namespace Engine::UI
