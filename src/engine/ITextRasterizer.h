// Turns text into pixels: the backend's font engine. Text is rendered white with coverage in
// alpha, so one image serves every colour (the vertex colour tints it). Layout (wrapping,
// inline sprites, alignment) is the caller's: it measures runs and places them.
#pragma once

#include <string_view>

#include "engine/FontStyle.h"
#include "engine/Image.h"

namespace Engine {

class ITextRasterizer {
public:
    struct LineMetrics {
        int ascent = 0;      // pixels above the baseline
        int descent = 0;     // pixels below it (positive)
        int lineHeight = 0;  // baseline to baseline
    };

    virtual ~ITextRasterizer() = default;

    // One line of UTF-8 text; an empty image for empty text or a font failure.
    virtual Image Rasterize(std::string_view utf8, const FontStyle& style) = 0;
    // The width in pixels the line would take (its height is the line height).
    virtual int MeasureWidth(std::string_view utf8, const FontStyle& style) = 0;
    virtual LineMetrics Metrics(const FontStyle& style) = 0;
};

}  // namespace Engine
