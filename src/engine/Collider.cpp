// Collider: a ray against the collider's ground plane, then the shape test.
#include "engine/Collider.h"

#include <cmath>

#include "engine/Transform.h"

namespace Engine {

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (!IsActiveAndEnabled() || std::fabs(ray.direction.y) < 1e-6f) {
        return false;
    }
    const Transform& transform = GetTransform();
    const Vector3 scale = transform.LossyScale();
    const Vector3 centre = transform.Position() + Vector3::Scale(_center, scale);
    const float distance = (centre.y - ray.origin.y) / ray.direction.y;
    if (distance < 0.0f || distance > maxDistance) {
        return false;
    }
    const Vector3 point = ray.GetPoint(distance);
    if (!ContainsOffset(point.x - centre.x, point.z - centre.z, scale)) {
        return false;
    }
    hit.point = point;
    hit.distance = distance;
    hit.collider = this;
    return true;
}

void Collider::OnDisable() {
    // A press on a collider that disappears never gets its release.
    _pressed = false;
}

}  // namespace Engine
