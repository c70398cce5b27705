// Canvas: per-pixel coverage from the signed distance at each pixel centre, composited in a
// fixed order so that the pixels are the same on every platform.
#include "art/Canvas.h"

#include <cstddef>

#include "art/ArtMath.h"

namespace Art {

Canvas::Canvas(int width, int height, float designWidth)
    : _width(width > 0 ? width : 1),
      _height(height > 0 ? height : 1),
      _scale(static_cast<float>(_width) / (designWidth > 0.0f ? designWidth : 1.0f)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4, 0.0f) {}

template <typename CoverageFn>
void Canvas::Draw(const Box& bounds, const Paint& paint, Blend blend, float opacity,
                  CoverageFn coverage) {
    // An inverted box means an empty shape; a box of zero width or height still goes on.
    if (bounds.x1 < bounds.x0 || bounds.y1 < bounds.y0) {
        return;
    }
    // One spare pixel on each side leaves room for the anti-aliased edge: at 1.28 pixels per unit,
    // x0 = 10 gives 12.8, then 12, then 11. Clamping happens in float, before the cast, because
    // converting a float beyond int's range is undefined. A box wholly off the surface ends with
    // first > last, and the loops do nothing.
    const int px0 = static_cast<int>(ArtMath::Max(0.0f, ArtMath::Floor(bounds.x0 * _scale) - 1.0f));
    const int py0 = static_cast<int>(ArtMath::Max(0.0f, ArtMath::Floor(bounds.y0 * _scale) - 1.0f));
    const int px1 = static_cast<int>(
        ArtMath::Min(static_cast<float>(_width - 1), ArtMath::Floor(bounds.x1 * _scale) + 1.0f));
    const int py1 = static_cast<int>(
        ArtMath::Min(static_cast<float>(_height - 1), ArtMath::Floor(bounds.y1 * _scale) + 1.0f));
    for (int py = py0; py <= py1; ++py) {
        const float y = (static_cast<float>(py) + 0.5f) / _scale;
        for (int px = px0; px <= px1; ++px) {
            const float x = (static_cast<float>(px) + 0.5f) / _scale;
            // Tested before the paint is sampled, so costly paints such as noise run only where
            // the shape has coverage.
            const float cov = coverage(x, y) * opacity;
            if (cov <= 0.0f) {
                continue;
            }
            const Colour c = paint.At(x, y);
            const float sa = ArtMath::Saturate(c.a) * ArtMath::Saturate(cov);
            if (sa <= 0.0f) {
                continue;
            }
            float* d = &_pixels[(static_cast<std::size_t>(py) * static_cast<std::size_t>(_width) +
                                 static_cast<std::size_t>(px)) *
                                4];
            // The source is premultiplied here to match the buffer. Every blend below keeps each
            // colour channel at or under alpha, which PixelAt relies on when it divides.
            const float sr = ArtMath::Saturate(c.r) * sa;
            const float sg = ArtMath::Saturate(c.g) * sa;
            const float sb = ArtMath::Saturate(c.b) * sa;
            switch (blend) {
                case Blend::Over: {
                    const float k = 1.0f - sa;
                    d[0] = sr + d[0] * k;
                    d[1] = sg + d[1] * k;
                    d[2] = sb + d[2] * k;
                    d[3] = sa + d[3] * k;
                    break;
                }
                // Alpha grows as well, so light also shows on an empty surface.
                case Blend::Add:
                    d[0] = ArtMath::Min(1.0f, d[0] + sr);
                    d[1] = ArtMath::Min(1.0f, d[1] + sg);
                    d[2] = ArtMath::Min(1.0f, d[2] + sb);
                    d[3] = ArtMath::Min(1.0f, d[3] + sa);
                    break;
                // The source is weighted by the alpha already there, so an empty pixel stays
                // empty. d[3] is left alone on purpose.
                case Blend::Atop: {
                    const float k = 1.0f - sa;
                    d[0] = sr * d[3] + d[0] * k;
                    d[1] = sg * d[3] + d[1] * k;
                    d[2] = sb * d[3] + d[2] * k;
                    break;
                }
                // Only the paint's alpha and the coverage count here; its colour is ignored.
                case Blend::Erase: {
                    const float k = 1.0f - sa;
                    d[0] *= k;
                    d[1] *= k;
                    d[2] *= k;
                    d[3] *= k;
                    break;
                }
            }
        }
    }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, Blend blend, float opacity) {
    const float scale = _scale;
    Draw(shape.Bounds(), paint, blend, opacity, [&shape, scale](float x, float y) {
        // Distance is negative inside, so coverage is 0.5 on the edge, 1 from half a pixel inside
        // and 0 from half a pixel outside. At 2.56 pixels per unit, a centre 0.1 units outside
        // gets 0.5 - 0.256 = 0.244.
        return ArtMath::Saturate(0.5f - shape.DistanceAt(x, y) * scale);
    });
}

void Canvas::FillSoft(const Shape& shape, float softness, const Paint& paint, Blend blend,
                      float opacity) {
    // A blur of half a pixel or less would be harder than the normal edge, so it falls back to
    // Fill; this also covers zero softness.
    if (softness * _scale <= 0.5f) {
        Fill(shape, paint, blend, opacity);
        return;
    }
    Box b = shape.Bounds();
    b = {b.x0 - softness, b.y0 - softness, b.x1 + softness, b.y1 + softness};
    Draw(b, paint, blend, opacity, [&shape, softness](float x, float y) {
        // The edges run downwards, giving 0 at `softness` outside, 0.5 on the outline and 1 at
        // `softness` inside. With softness 3, a point 1.5 outside gets t = 0.25 and coverage
        // 0.156. A shape thinner than twice the softness never reaches full coverage.
        return ArtMath::SmoothStep(softness, -softness, shape.DistanceAt(x, y));
    });
}

void Canvas::Glow(const Shape& shape, float radius, const Colour& colour, Blend blend) {
    Box b = shape.Bounds();
    b = {b.x0 - radius, b.y0 - radius, b.x1 + radius, b.y1 + radius};
    Draw(b, Paint(colour), blend, 1.0f, [&shape, radius](float x, float y) {
        const float d = shape.DistanceAt(x, y);
        if (d <= 0.0f) {
            return 1.0f;
        }
        // Squared falloff: half the radius out leaves a quarter of the light. The inside is lit in
        // full, so a body meant to hide that light must be drawn afterwards.
        const float t = 1.0f - ArtMath::Saturate(d / radius);
        return t * t;
    });
}

// Blends with Over, so call it before drawing the shape that casts it.
void Canvas::Shadow(const Shape& shape, float dx, float dy, float blur, const Colour& colour) {
    FillSoft(shape.Moved(dx, dy), blur, Paint(colour));
}

void Canvas::Map(const std::function<Colour(const Colour&)>& map) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            float* d = &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                                 static_cast<std::size_t>(x)) *
                                4];
            // Empty pixels never reach `map`, so it cannot put colour on bare surface. It may
            // change alpha, and the result is premultiplied again below.
            if (d[3] <= 0.0f) {
                continue;
            }
            Colour c = map(PixelAt(x, y));
            const float a = ArtMath::Saturate(c.a);
            d[0] = ArtMath::Saturate(c.r) * a;
            d[1] = ArtMath::Saturate(c.g) * a;
            d[2] = ArtMath::Saturate(c.b) * a;
            d[3] = a;
        }
    }
}

Colour Canvas::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {};
    }
    const float* d = &_pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                               static_cast<std::size_t>(x)) *
                              4];
    // Stopping at zero alpha avoids dividing by zero; outside the surface the answer is the same
    // transparent black.
    const float a = d[3];
    if (a <= 0.0f) {
        return {};
    }
    return {ArtMath::Saturate(d[0] / a), ArtMath::Saturate(d[1] / a), ArtMath::Saturate(d[2] / a),
            ArtMath::Saturate(a)};
}

Engine::Image Canvas::ToImage() const {
    Engine::Image image(_width, _height);
    auto toByte = [](float v) {
        return static_cast<std::uint8_t>(static_cast<int>(ArtMath::Saturate(v) * 255.0f + 0.5f));
    };
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Colour c = PixelAt(x, y);
            // Rounds to nearest, so 0.5 becomes 128. Alpha below half a step rounds to 0, and the
            // pixel then drops its colour too.
            const std::uint8_t a = toByte(c.a);
            image.Set(
                x, y,
                a == 0 ? Engine::Rgba{} : Engine::Rgba{toByte(c.r), toByte(c.g), toByte(c.b), a});
        }
    }
    return image;
}

}  // namespace Art
