// Graphic: colour arithmetic shared by images and labels.
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace Engine::UI {

RectTransform& Graphic::GetRectTransform() const {
    if (_rect == nullptr) {
        _rect = GetGameObject().GetComponent<RectTransform>();
        if (_rect == nullptr) {
            _rect = &GetGameObject().AddComponent<RectTransform>();
        }
    }
    return *_rect;
}

Rgba Graphic::ToRgba(const Color& c) {
    const auto byte = [](float v) {
        if (std::isnan(v)) {
            return std::uint8_t{0};  // a broken tween draws nothing rather than garbage
        }
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

Rgba Graphic::DrawColor(float alpha) const {
    return ToRgba({_color.r * _stateTint.r, _color.g * _stateTint.g, _color.b * _stateTint.b,
                   _color.a * _stateTint.a * alpha});
}

}  // namespace Engine::UI
