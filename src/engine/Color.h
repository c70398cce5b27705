// A colour with float channels in [0, 1] (red, green, blue, alpha), as tweens and tints use it.
#pragma once

namespace Engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Channel-wise a + (b - a) * t, t not clamped.
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    constexpr bool operator==(const Color& o) const = default;
};

}  // namespace Engine
