// Color: interpolation.
#include "engine/Color.h"

namespace Engine {

// With t = 1.5, a channel going from 0.2 to 0.6 comes out at 0.8.
Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

}  // namespace Engine
