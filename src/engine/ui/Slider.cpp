// Slider: value from a finger's position along the track, and the look that follows it.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

// How far inside the track's right edge the finger for the largest value goes (canvas units);
// the finger step rounds it back to the maximum.
constexpr float EDGE_INSET = 0.01f;

}  // namespace

Slider::Slider() {
    Look look = GetLook();
    look.pressedScale = 1.0f;
    SetLook(look);
}

// The comparison is made after clamping, so asking for 2 on a 0 to 1 slider already at 1 calls no
// handler. The new value is stored and shown before the handlers run.
void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) {
        OnValueChanged.Invoke(_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // NaN passes through std::clamp unchanged and never equals itself, so SetValue would then
    // report a change on each call; it becomes the minimum instead.
    _value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
    ShowValue();
}

// Bounds given in reverse are swapped, since std::clamp requires min <= max. The value is then
// clamped again: 0.8 under a new range of 0 to 0.5 becomes 0.5 and the handlers hear of it. A
// value that still fits calls none, but its fill and handle are redrawn for the new share.
void Slider::SetRange(float minValue, float maxValue) {
    _min = std::min(minValue, maxValue);
    _max = std::max(minValue, maxValue);
    SetValue(_value);
}

float Slider::NormalizedValue() const {
    return _max > _min ? (_value - _min) / (_max - _min) : 0.0f;
}

RectTransform* Slider::TrackRect() const {
    return _track != nullptr ? _track : GetGameObject().GetComponent<RectTransform>();
}

Vector2 Slider::CanvasPointFor(float value) const {
    const RectTransform* track = TrackRect();
    if (track == nullptr) {
        return {};
    }
    const Rect area = track->CanvasRect();
    const float t = _max > _min ? (std::clamp(value, _min, _max) - _min) / (_max - _min) : 0.0f;
    return {std::min(area.x + area.width * t, area.Right() - EDGE_INSET),
            area.y + area.height * 0.5f};
}

void Slider::OnPointerDown(const PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The base class handles the press first, and the value moves only if that left the slider
    // pressed.
    if (IsPressed()) {
        SetFromFinger(data);
    }
}

void Slider::OnBeginDrag(const PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromFinger(data);
    }
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetFromFinger(data);
    }
}

void Slider::SetFromFinger(const PointerEventData& data) {
    const RectTransform* track = TrackRect();
    if (track == nullptr) {
        return;
    }
    const Rect area = track->CanvasRect();
    if (area.width <= 0.0f) {
        return;
    }
    const float t = std::clamp((data.CanvasPosition().x - area.x) / area.width, 0.0f, 1.0f);
    // Rounding the reciprocal gives exactly 10000 steps. A finger at 0.50003 of the track becomes
    // 5000.3, then 5000, then 0.5, which on a range of 0 to 10 is 5.
    const float steps = std::round(1.0f / FINGER_STEP);
    const float stepped = std::round(t * steps) / steps;
    SetValue(_min + (_max - _min) * std::min(stepped, 1.0f));
}

void Slider::ShowValue() {
    const float t = NormalizedValue();
    if (_fill != nullptr) {
        _fill->SetAnchorMin({0.0f, _fill->AnchorMin().y});
        _fill->SetAnchorMax({t, _fill->AnchorMax().y});
    }
    if (_handle != nullptr) {
        _handle->SetAnchorMin({t, _handle->AnchorMin().y});
        _handle->SetAnchorMax({t, _handle->AnchorMax().y});
    }
}

}  // namespace Engine::UI
