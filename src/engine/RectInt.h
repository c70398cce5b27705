// A rectangle of whole pixels in the frame: left, top, width and height.
#pragma once

namespace Engine {

struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const RectInt&) const = default;
};

}  // namespace Engine
