// An RGBA image in memory, 8 bits per channel, rows top to bottom, not premultiplied.
// Our art is drawn into these at start-up and uploaded as textures by the backend.
#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _width == 0 || _height == 0; }

    Rgba At(int x, int y) const;         // transparent black outside the image
    void Set(int x, int y, Rgba color);  // ignored outside the image

    // Raw pixels, 4 bytes each, row-major.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
    std::vector<std::uint8_t>& Pixels() { return _pixels; }

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _pixels;
};

}  // namespace Engine
