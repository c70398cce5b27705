// BoxCollider: inside when within half the scaled size on both axes.
#include "engine/BoxCollider.h"

#include <cmath>

namespace Engine {

void BoxCollider::SetSize(float width, float depth) {
    _width = width;
    _depth = depth;
}

bool BoxCollider::ContainsOffset(float dx, float dz, const Vector3& worldScale) const {
    const float halfWidth = 0.5f * _width * std::fabs(worldScale.x);
    const float halfDepth = 0.5f * _depth * std::fabs(worldScale.z);
    return std::fabs(dx) <= halfWidth && std::fabs(dz) <= halfDepth;
}

}  // namespace Engine
