// Image: a plain RGBA pixel buffer.
#include "engine/Image.h"

#include <cstddef>

namespace Engine {

// Stores the pixels in one row-major byte vector, four bytes each in r, g, b, a order, which At
// and Set address with the same offset after a bounds check. A negative width or height becomes 0
// and leaves the buffer empty.
Image::Image(int width, int height, Rgba fill)
    : _width(width > 0 ? width : 0), _height(height > 0 ? height : 0) {
    const std::size_t count = static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height);
    _pixels.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        _pixels[i * 4 + 0] = fill.r;
        _pixels[i * 4 + 1] = fill.g;
        _pixels[i * 4 + 2] = fill.b;
        _pixels[i * 4 + 3] = fill.a;
    }
}

Rgba Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return {};
    }
    // In an image 4 wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24. Widening before
    // multiplying keeps large images from overflowing int.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                           static_cast<std::size_t>(x)) *
                          4;
    return {_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]};
}

void Image::Set(int x, int y, Rgba color) {
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                           static_cast<std::size_t>(x)) *
                          4;
    _pixels[i] = color.r;
    _pixels[i + 1] = color.g;
    _pixels[i + 2] = color.b;
    _pixels[i + 3] = color.a;
}

}  // namespace Engine
