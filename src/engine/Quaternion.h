// A rotation as a unit quaternion. Euler angles are in degrees and apply about z, then x, then
// y (so a yaw about +y turns the ground, a pitch about +x tips an object towards the camera).
#pragma once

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
    Quaternion Inverse() const;
    Quaternion Normalized() const;

    Quaternion operator*(const Quaternion& o) const;  // `o` first, then this
    Vector3 operator*(const Vector3& v) const;        // rotates `v`
    constexpr bool operator==(const Quaternion& o) const = default;
};

}  // namespace Engine
