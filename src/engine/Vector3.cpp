// Vector3: the operations that take more than a line.
#include "engine/Vector3.h"

#include <cmath>

namespace Engine {

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
    const Vector3 offset = target - current;
    const float distance = offset.Magnitude();
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + offset * (maxDistance / distance);
}

}  // namespace Engine
