// CircleCollider: inside when within the scaled radius.
#include "engine/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool CircleCollider::ContainsOffset(float dx, float dz, const Vector3& worldScale) const {
    const float radius = _radius * std::max(std::fabs(worldScale.x), std::fabs(worldScale.z));
    return dx * dx + dz * dz <= radius * radius;
}

}  // namespace Engine
