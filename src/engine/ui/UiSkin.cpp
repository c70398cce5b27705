// UiSkin: the shapes' sizes and shading, made once.
#include "engine/ui/UiSkin.h"

#include "engine/IRenderer.h"
#include "engine/ui/ShapeImages.h"

namespace Engine::UI {

// Draws six shapes once, uploads each as a texture and destroys the textures with the skin. The
// getters hand out references to the stored shapes, so the skin must outlive whoever holds them,
// and the renderer must outlive the skin. Copying is ruled out because two copies would destroy
// the same textures.
UiSkin::UiSkin(IRenderer& renderer) : _renderer(renderer) {
    constexpr int middle = 8;  // the stretched middle of each nine-slice texture
    ShapeImages::Style panel;
    panel.radius = PANEL_RADIUS;
    panel.top = {255, 255, 255, 255};
    panel.bottom = {222, 226, 236, 255};
    // Two corners and the middle: 48 * 2 + 8 = 104 pixels a side.
    const int side = PANEL_RADIUS * 2 + middle;
    _panel = Upload(ShapeImages::RoundedRect(side, side, panel), PANEL_RADIUS);

    ShapeImages::Style flat;
    flat.radius = PANEL_RADIUS;
    _flat = Upload(ShapeImages::RoundedRect(side, side, flat), PANEL_RADIUS);

    ShapeImages::Style outline;
    outline.radius = PANEL_RADIUS;
    outline.fill = false;
    outline.outline = 4.0f;
    _outline = Upload(ShapeImages::RoundedRect(side, side, outline), PANEL_RADIUS);

    ShapeImages::Style pill;
    pill.radius = PILL_RADIUS;
    pill.top = {255, 255, 255, 255};
    pill.bottom = {230, 232, 240, 255};
    const int pillSide = PILL_RADIUS * 2 + middle;
    // The height is exactly two radii, 96, so just the width of 104 has a middle to stretch and
    // the ends are half circles.
    _pill = Upload(ShapeImages::RoundedRect(pillSide, PILL_RADIUS * 2, pill), PILL_RADIUS);

    ShapeImages::Style circle;
    circle.radius = 64.0f;
    // A border of 0 means the circle is drawn whole, without nine-slicing.
    _circle = Upload(ShapeImages::RoundedRect(128, 128, circle), 0);

    // The border must hold the corner and its blur, 48 + 24 = 72 pixels, which makes the side 152.
    const int shadowSide = (PANEL_RADIUS + SHADOW_BLUR) * 2 + middle;
    _shadow = Upload(ShapeImages::SoftShadow(shadowSide, shadowSide, PANEL_RADIUS,
                                             static_cast<float>(SHADOW_BLUR), 0.55f),
                     PANEL_RADIUS + SHADOW_BLUR);
}

UiSkin::~UiSkin() {
    for (const Shape* shape : {&_panel, &_flat, &_outline, &_pill, &_circle, &_shadow}) {
        if (shape->sprite.texture) {
            _renderer.DestroyTexture(shape->sprite.texture);
        }
    }
}

UiSkin::Shape UiSkin::Upload(const Engine::Image& image, int border) {
    Shape shape;
    shape.sprite.texture = _renderer.CreateTexture(image);
    shape.border = border;
    return shape;
}

}  // namespace Engine::UI
