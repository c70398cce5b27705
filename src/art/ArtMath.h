// Small maths the art is drawn with: our own sine and cosine so that every platform's maths
// library gives the same pixels, and the clamps, mixes and smooth steps the shapes use.
#pragma once

#include <cmath>

namespace Art {

class ArtMath {
public:
    static constexpr float PI = 3.14159265358979f;

    static float Sin(float radians);  // polynomial, the same bits everywhere
    static float Cos(float radians);
    // Of max(v, 0); IEEE square root is correctly rounded on every platform.
    static float Sqrt(float v) { return v > 0.0f ? std::sqrt(v) : 0.0f; }
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Saturate(float v) { return Clamp(v, 0.0f, 1.0f); }
    static float Mix(float a, float b, float t) { return a + (b - a) * t; }
    // 0 at or below edge0, 1 at or above edge1, a smooth cubic between (edges in any order).
    static float SmoothStep(float edge0, float edge1, float v);
    static float Fract(float v) { return v - std::floor(v); }
    static float Floor(float v) { return std::floor(v); }
    static float Abs(float v) { return v < 0.0f ? -v : v; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static float Degrees(float degrees) { return degrees * (PI / 180.0f); }
};

}  // namespace Art
