// Interface shapes drawn in code at start-up, anti-aliased: rounded rectangles (nine-slice
// panels, pills, buttons), circles, outlines and soft shadows. They are white-to-grey so a
// graphic's colour tints them; the light falls from above.
#pragma once

#include "engine/Image.h"

namespace Engine::UI {

class ShapeImages {
public:
    struct Style {
        float radius = 16.0f;  // corner radius in pixels
        float outline = 0.0f;  // outline width in pixels; 0: none
        Rgba top{255, 255, 255, 255};
        Rgba bottom{255, 255, 255, 255};  // the fill fades from top to bottom
        Rgba outlineColor{255, 255, 255, 255};
        bool fill = true;  // false: the outline alone
    };

    static Engine::Image RoundedRect(int width, int height, const Style& style);
    // A rounded rectangle's shadow: black, its alpha falling off over `blur` pixels outside
    // the shape, `radius` its corners.
    static Engine::Image SoftShadow(int width, int height, float radius, float blur,
                                    float strength);

    // The signed distance from a pixel centre to a rounded rectangle of half-size (hx, hy)
    // centred at the origin: negative inside.
    static float RoundedBoxDistance(float x, float y, float hx, float hy, float radius);
};

}  // namespace Engine::UI
