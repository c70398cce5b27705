// A horizontal slider from its minimum to its maximum (0 to 1 unless set): a press or a drag
// puts the value under the finger; a change calls its handlers with the new value. The fill
// (stretched from the left to the value) and the handle (at the value) follow the value.
#pragma once

#include "engine/Vector2.h"
#include "engine/ui/DragTarget.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

class Slider : public Selectable, public DragTarget {
public:
    // A finger places the value to this step of the range, so a tap at a point meant for
    // 0.5 gives 0.5 and not a neighbour of it.
    static constexpr float FINGER_STEP = 1e-4f;

    Listeners<float> OnValueChanged;

    // A slider keeps its size when pressed, so the value under the finger stays put.
    Slider();

    float Value() const { return _value; }
    // Clamps to the range; tells the handlers when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float minValue, float maxValue);
    // The value as a share of the range, 0 to 1.
    float NormalizedValue() const;

    // The fill's right anchor and the handle's anchors follow the value.
    void SetFillRect(RectTransform* fill) { _fill = fill; }
    void SetHandleRect(RectTransform* handle) { _handle = handle; }
    // The span a finger maps onto the range (the slider's own rectangle when none).
    void SetTrackRect(RectTransform* track) { _track = track; }
    RectTransform* TrackRect() const;

    // The canvas point a finger presses to choose `value`: the middle of the track's height,
    // kept just inside its right edge (which belongs to the element beside it).
    Vector2 CanvasPointFor(float value) const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& /*data*/) override {}

protected:
    void OnEnable() override { ShowValue(); }

private:
    void SetFromFinger(const PointerEventData& data);
    void ShowValue();

    float _value = 0.0f;
    float _min = 0.0f;
    float _max = 1.0f;
    RectTransform* _fill = nullptr;
    RectTransform* _handle = nullptr;
    RectTransform* _track = nullptr;
};

}  // namespace Engine::UI
