// How a run of text is set: its size in pixels (the font's em height) and its weight.
#pragma once

namespace Engine {

struct FontStyle {
    // The sizes a rasteriser honours; others are clamped into this range.
    static constexpr int MIN_PIXEL_SIZE = 4;
    static constexpr int MAX_PIXEL_SIZE = 512;

    int pixelSize = 32;
    bool bold = false;

    bool operator==(const FontStyle&) const = default;
};

}  // namespace Engine
