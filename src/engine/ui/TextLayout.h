// Rich text broken into lines of runs: plain text runs to rasterise whole, and inline icons
// from the tag "<sprite=N>". Wrapping breaks at spaces; "\n" starts a new line; a word longer
// than the line stands alone on its own. Positions are frame pixels from the line's start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/FontStyle.h"
#include "engine/ITextRasterizer.h"

namespace Engine::UI {

class TextLayout {
public:
    struct Run {
        bool icon = false;
        int sprite = -1;   // the icon's index in the sheet
        std::string text;  // a text run's characters
        float x = 0.0f;    // from the line's start
        float width = 0.0f;
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0.0f;
    };

    // An icon is this many ems high and wide, and this far from the text after it.
    static constexpr float ICON_EMS = 1.15f;
    static constexpr float ICON_GAP_EMS = 0.12f;

    // Lays `text` out at `style`; `maxWidth` in pixels, 0 or less for no wrapping.
    static TextLayout Lay(std::string_view text, const FontStyle& style, float maxWidth,
                          ITextRasterizer& rasterizer);

    const std::vector<Line>& Lines() const { return _lines; }
    const ITextRasterizer::LineMetrics& Metrics() const { return _metrics; }
    float IconSize() const { return _iconSize; }
    // The widest line, and all the lines' height (line height × count).
    float Width() const;
    float Height() const;

    // The tag at the start of `text` ("<sprite=12>..."): its length and index, or 0.
    static std::size_t MatchSpriteTag(std::string_view text, int& index);

private:
    std::vector<Line> _lines;
    ITextRasterizer::LineMetrics _metrics;
    float _iconSize = 0.0f;
};

}  // namespace Engine::UI
