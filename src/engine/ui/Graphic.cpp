// Graphic: colour arithmetic shared by images and labels.
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"

namespace Engine::UI {

// Finds the element's rectangle on first use, adding one when the object has none, and keeps the
// pointer for later calls; the drawing colour is multiplied together channel by channel.
RectTransform& Graphic::GetRectTransform() const {
    if (_rect == nullptr) {
        _rect = GetGameObject().GetComponent<RectTransform>();
        if (_rect == nullptr) {
            _rect = &GetGameObject().AddComponent<RectTransform>();
        }
    }
    return *_rect;
}

Rgba Graphic::DrawColor(float alpha) const {
    return ToRgba({_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b,
                   _color.a * _stateTint.a * alpha});
}

}  // namespace Engine::UI
