// Colour: the few mixes the painters need.
#include "art/Colour.h"

namespace Art {

// Builds and mixes colours as plain values, with no clamping: Canvas limits channels when it
// draws. Hex ignores bits above the low 24, so 0xff9a2e gives 1.0, 0.604, 0.18.
Colour Colour::Hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFFu) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFFu) / 255.0f,
            static_cast<float>(rgb & 0xFFu) / 255.0f, alpha};
}

// Alpha is mixed on its own, not used as a weight; t outside 0 to 1 extrapolates.
Colour Colour::Mix(const Colour& from, const Colour& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}

Colour Colour::WithAlpha(float alpha) const {
    return {r, g, b, alpha};
}

Colour Colour::Lighter(float t) const {
    return {r + (1.0f - r) * t, g + (1.0f - g) * t, b + (1.0f - b) * t, a};
}

Colour Colour::Darker(float t) const {
    return {r * (1.0f - t), g * (1.0f - t), b * (1.0f - t), a};
}

// A k above 1 may push channels past 1.
Colour Colour::Scaled(float k) const {
    return {r * k, g * k, b * k, a};
}

// The weights sum to 1, so white stays 1.
float Colour::Luma() const {
    return 0.299f * r + 0.587f * g + 0.114f * b;
}

Colour Colour::Grey() const {
    const float l = Luma();
    return {l, l, l, a};
}

}  // namespace Art
