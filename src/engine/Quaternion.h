// A rotation as a unit quaternion. Euler angles are in degrees and apply about z, then x, then
// y (so a yaw about +y turns the ground, a pitch about +x tips an object towards the camera).
#pragma once

#include <cmath>

#include "engine/Vector3.h"

namespace Engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // A turn of `degrees` about `axis` (need not be unit; a zero axis gives the identity).
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Rotation by Euler angles in degrees: z first, then x, then y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees);
    // The rotation whose +z is `forward` and whose +y is as close to `up` as it can be. A zero
    // forward gives the identity; an up parallel to forward falls back to +z, then +x, as up.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up());
    // Spherical interpolation along the shorter arc, t clamped to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static float Dot(const Quaternion& a, const Quaternion& b);
    static float Angle(const Quaternion& a, const Quaternion& b);  // degrees between them

    // The Euler angles (degrees, each in (-180, 180]) that Euler() turns back into this rotation.
    Vector3 EulerAngles() const;
    // The small operations are defined here, as Vector3's are: transform maths is made of them.
    Quaternion Inverse() const {
        const float n = x * x + y * y + z * z + w * w;
        if (n == 0.0f) {
            return Identity();
        }
        return {-x / n, -y / n, -z / n, w / n};
    }
    Quaternion Normalized() const {
        const float n = std::sqrt(x * x + y * y + z * z + w * w);
        if (n == 0.0f) {
            return Identity();
        }
        return {x / n, y / n, z / n, w / n};
    }

    // `o` first, then this.
    constexpr Quaternion operator*(const Quaternion& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates `v`: v + 2w(q x v) + 2 q x (q x v), with q the vector part.
    constexpr Vector3 operator*(const Vector3& v) const {
        const Vector3 q{x, y, z};
        const Vector3 t = Vector3::Cross(q, v) * 2.0f;
        return v + t * w + Vector3::Cross(q, t);
    }
    constexpr bool operator==(const Quaternion& o) const = default;
};

}  // namespace Engine
