// The interface's shared shapes as textures, drawn once by ShapeImages and uploaded to the
// renderer: a rounded panel, its outline, a pill, a circle and a soft shadow, each with the
// nine-slice border that keeps its corners round at any size.
#pragma once

#include "engine/Image.h"
#include "engine/Sprite.h"

namespace Engine {
class IRenderer;
}

namespace Engine::UI {

class UiSkin {
public:
    // One shape: the sprite and its nine-slice border in texture pixels.
    struct Shape {
        Sprite sprite;
        int border = 0;
    };

    // Pixels of corner radius in the panel texture; drawn at any radius by the border size.
    static constexpr int PANEL_RADIUS = 48;
    static constexpr int PILL_RADIUS = 48;
    static constexpr int SHADOW_BLUR = 24;

    explicit UiSkin(IRenderer& renderer);
    ~UiSkin();
    UiSkin(const UiSkin&) = delete;
    UiSkin& operator=(const UiSkin&) = delete;

    // A rounded rectangle, lighter at the top, for cards, windows and buttons.
    const Shape& Panel() const { return _panel; }
    // The same flat, for tracks and insets.
    const Shape& FlatPanel() const { return _flat; }
    // A thin bright outline to lay over a panel.
    const Shape& Outline() const { return _outline; }
    // Fully rounded ends: bars, switches, tags.
    const Shape& Pill() const { return _pill; }
    const Shape& Circle() const { return _circle; }
    // A shadow for a panel: drawn larger than it by SHADOW_BLUR on each side.
    const Shape& Shadow() const { return _shadow; }

private:
    Shape Upload(const Engine::Image& image, int border);

    IRenderer& _renderer;
    Shape _panel;
    Shape _flat;
    Shape _outline;
    Shape _pill;
    Shape _circle;
    Shape _shadow;
};

}  // namespace Engine::UI
