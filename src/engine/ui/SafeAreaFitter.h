// Keeps its element (a direct child of the canvas) inside the canvas's safe area, clear of
// notches: its anchors follow the safe area whenever layouts are applied.
#pragma once

#include "engine/Component.h"

namespace Engine::UI {

class Canvas;
class RectTransform;

class SafeAreaFitter : public Component {
public:
    void Fit(const Canvas& canvas, RectTransform& rect) const;
};

}  // namespace Engine::UI
