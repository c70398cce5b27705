// A colour as the art mixes it: float channels in [0, 1], alpha not premultiplied.
#pragma once

#include <cstdint>

namespace Art {

struct Colour {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    // 0xRRGGBB, opaque.
    static Colour Hex(std::uint32_t rgb, float alpha = 1.0f);
    static Colour Mix(const Colour& from, const Colour& to, float t);

    Colour WithAlpha(float alpha) const;
    Colour Lighter(float t) const;  // toward white by t, alpha kept
    Colour Darker(float t) const;   // toward black by t, alpha kept
    Colour Scaled(float k) const;   // rgb times k, alpha kept
    Colour Grey() const;            // the same luminance, no hue
    float Luma() const;
};

}  // namespace Art
