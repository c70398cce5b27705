// Quaternion: rotation algebra, Euler angles (z, x, y order) and look rotations.
#include "engine/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

// Builds rotations from an axis, Euler angles or a direction, blends and compares them, and reads
// Euler angles back. AngleAxis is the base of Euler, which multiplies three such turns;
// LookRotation makes three perpendicular unit vectors and lets FromBasis turn them into a
// quaternion. Angles cross the public interface in degrees and are radians inside. FromBasis and
// EulerAngles share one matrix layout, m followed by row and column, so a sign or index changed in
// one must match the other.
constexpr float DEG_TO_RAD = std::numbers::pi_v<float> / 180.0f;
constexpr float RAD_TO_DEG = 180.0f / std::numbers::pi_v<float>;
// Cross products shorter than this mean the two directions are (nearly) parallel.
constexpr float MIN_CROSS_LENGTH = 1e-6f;
// Past this dot product the two rotations are so close that a straight blend is exact enough.
constexpr float SLERP_LINEAR_DOT = 0.9995f;

// The rotation whose rows are the given orthonormal basis columns (right, up, forward).
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    // Each basis vector fills one column, so m02 is the x part of forward.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // For a rotation the trace is 4w² - 1, so s is 4w. The identity has trace 3, giving s = 4 and
    // w = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// An angle in degrees brought into (-180, 180].
float WrapDegrees(float degrees) {
    // fmod keeps the sign: -190 stays -190 and becomes 170, while 540 becomes 180 and is left
    // there.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped <= -180.0f) {
        wrapped += 360.0f;
    } else if (wrapped > 180.0f) {
        wrapped -= 360.0f;
    }
    return wrapped;
}

}  // namespace

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = axis.Normalized();
    if (unit.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    // A quaternion holds half the angle: 90 degrees about +y gives y = w = 0.7071.
    const float half = degrees * DEG_TO_RAD * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // The rightmost factor acts first, so the order of this product is what makes it z, x, y.
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

Quaternion Quaternion::Euler(const Vector3& degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) {
        return Identity();
    }
    const Vector3 candidates[] = {up, Vector3::Forward(), Vector3::Right()};
    for (const Vector3& candidate : candidates) {
        // For a forward of -y the default up gives a zero cross product; +z is tried next and
        // yields right = +x and up = +z.
        const Vector3 right = Vector3::Cross(candidate, f);
        if (right.Magnitude() > MIN_CROSS_LENGTH) {
            const Vector3 r = right.Normalized();
            return FromBasis(r, Vector3::Cross(f, r), f);
        }
    }
    return Identity();  // unreachable: +z and +x cannot both be parallel to f
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion end = b;
    float dot = Dot(a, b);
    // q and -q are the same rotation; flipping the sign of one end picks the shorter arc.
    if (dot < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    // Besides being close enough, this keeps the division by sinTheta below away from zero.
    if (dot > SLERP_LINEAR_DOT) {
        return Quaternion{a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                          a.w + (end.w - a.w) * t}
            .Normalized();
    }
    const float theta = std::acos(dot);
    const float sinTheta = std::sin(theta);
    const float wa = std::sin((1.0f - t) * theta) / sinTheta;
    const float wb = std::sin(t * theta) / sinTheta;
    return {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb,
            a.w * wa + end.w * wb};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as equal, and the cap stops rounding above 1 from making
    // acos return NaN.
    const float dot = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling.
    return 2.0f * std::acos(dot) * RAD_TO_DEG;
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float sx = std::clamp(-m12, -1.0f, 1.0f);
    const float xAngle = std::asin(sx);
    float yAngle = 0.0f;
    float zAngle = 0.0f;
    // The limit is reached about a quarter of a degree short of 90, where both atan2 arguments
    // shrink towards zero. Past it z stays 0 and y carries the whole turn.
    if (std::fabs(sx) < 0.99999f) {
        yAngle = std::atan2(m02, m22);
        zAngle = std::atan2(m10, m11);
    } else {
        yAngle = std::atan2(-m20, m00);  // gimbal lock: the turn about z folds into y
    }
    return {WrapDegrees(xAngle * RAD_TO_DEG), WrapDegrees(yAngle * RAD_TO_DEG),
            WrapDegrees(zAngle * RAD_TO_DEG)};
}

}  // namespace Engine
