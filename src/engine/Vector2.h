// A 2D vector of floats: screen points, anchored positions and sizes on the interface.
#pragma once

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    float Magnitude() const;
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const;  // the zero vector stays zero

    static float Distance(const Vector2& a, const Vector2& b);
    // a + (b - a) * t, t not clamped.
    static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t);

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr bool operator==(const Vector2& o) const = default;
};

constexpr Vector2 operator*(float s, const Vector2& v) {
    return v * s;
}

}  // namespace Engine
