// How a run of text is set: its size in pixels (the font's em height) and its weight.
#pragma once

namespace Engine {

struct FontStyle {
    int pixelSize = 32;
    bool bold = false;

    bool operator==(const FontStyle&) const = default;
};

}  // namespace Engine
