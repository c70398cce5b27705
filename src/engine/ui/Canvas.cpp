// Canvas: the scale that fits the reference, and the conversions between canvas units and
// frame pixels.
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Maps a frame in pixels to canvas units with one uniform scale, the smaller of the width and
// height ratios to the reference. SetScreenSize supplies the size, and the areas and conversions
// are worked out from it on each call, so nothing needs refreshing after a resize. Point
// conversions also flip y, which runs up on the canvas and down in the frame.
void Canvas::Awake() {
    if (GetGameObject().GetComponent<RectTransform>() == nullptr) {
        GetGameObject().AddComponent<RectTransform>();
    }
}

void Canvas::SetScreenSize(int width, int height) {
    // At least 1, so Scale stays above zero and can be divided by.
    _screenWidth = width > 0 ? width : 1;
    _screenHeight = height > 0 ? height : 1;
}

float Canvas::Scale() const {
    return std::min(static_cast<float>(_screenWidth) / REFERENCE_WIDTH,
                    static_cast<float>(_screenHeight) / REFERENCE_HEIGHT);
}

Rect Canvas::CanvasArea() const {
    const float s = Scale();
    // A 1920 × 1080 frame has scale 0.5625, so its area is about 3413 × 1920 units.
    return {0.0f, 0.0f, static_cast<float>(_screenWidth) / s,
            static_cast<float>(_screenHeight) / s};
}

Rect Canvas::SafeArea() const {
    const Rect area = CanvasArea();
    const float s = Scale();
    return {_insets.left / s, _insets.bottom / s, area.width - (_insets.left + _insets.right) / s,
            area.height - (_insets.top + _insets.bottom) / s};
}

Vector2 Canvas::CanvasToScreen(const Vector2& p) const {
    const float s = Scale();
    return {p.x * s, static_cast<float>(_screenHeight) - p.y * s};
}

Vector2 Canvas::ScreenToCanvas(const Vector2& p) const {
    const float s = Scale();
    return {p.x / s, (static_cast<float>(_screenHeight) - p.y) / s};
}

Rect Canvas::CanvasToScreen(const Rect& r) const {
    const float s = Scale();
    return {r.x * s, static_cast<float>(_screenHeight) - r.Top() * s, r.width * s, r.height * s};
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so this canvas does not find itself.
    for (GameObject* object = GetGameObject().Parent(); object != nullptr;
         object = object->Parent()) {
        if (object->GetComponent<Canvas>() != nullptr) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine::UI
