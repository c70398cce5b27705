// SafeAreaFitter: anchors as shares of the canvas area.
#include "engine/ui/SafeAreaFitter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Stores the safe area as anchors, shares of the canvas area, with no extra size or offset.
void SafeAreaFitter::Fit(const Canvas& canvas, RectTransform& rect) const {
    const Rect area = canvas.CanvasArea();
    const Rect safe = canvas.SafeArea();
    if (area.width <= 0.0f || area.height <= 0.0f) {
        return;
    }
    rect.SetAnchorMin({safe.x / area.width, safe.y / area.height});
    // On an area 2000 high, a safe area from y 100 to 1900 gives vertical anchors 0.05 and 0.95.
    rect.SetAnchorMax({safe.Right() / area.width, safe.Top() / area.height});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace Engine::UI
