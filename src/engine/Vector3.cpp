// Vector3: the operations that take more than a line.
#include "engine/Vector3.h"

#include <cmath>

namespace Engine {

namespace {
// Below this length a vector has no usable direction.
constexpr float MIN_NORMALIZE_LENGTH = 1e-5f;
}  // namespace

float Vector3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    if (length <= MIN_NORMALIZE_LENGTH) {
        return {};
    }
    return {x / length, y / length, z / length};
}

float Vector3::Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Vector3::Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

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

Vector3 Vector3::Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace Engine
