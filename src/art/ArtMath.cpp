// ArtMath: sine by range reduction and an odd polynomial; no libm call but floor and sqrt.
#include "art/ArtMath.h"

namespace Art {

float ArtMath::Sin(float radians) {
    // Reduce to [-pi, pi] with a whole number of turns, then fold to [-pi/2, pi/2].
    const float twoPi = 2.0f * PI;
    float x = radians - twoPi * Floor(radians / twoPi + 0.5f);
    if (x > PI * 0.5f) {
        x = PI - x;
    } else if (x < -PI * 0.5f) {
        x = -PI - x;
    }
    const float x2 = x * x;
    // Taylor terms to x^11: under 1e-6 off on the folded range.
    float p = -2.5052108e-8f;
    p = p * x2 + 2.7557319e-6f;
    p = p * x2 - 1.9841270e-4f;
    p = p * x2 + 8.3333333e-3f;
    p = p * x2 - 1.6666667e-1f;
    p = p * x2;
    return x + x * p;
}

float ArtMath::Cos(float radians) {
    return Sin(radians + PI * 0.5f);
}

float ArtMath::SmoothStep(float edge0, float edge1, float v) {
    if (edge0 == edge1) {
        return v < edge0 ? 0.0f : 1.0f;
    }
    const float t = Saturate((v - edge0) / (edge1 - edge0));
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace Art
