// Toggle: state, notification and the switch look.
#include "engine/ui/Toggle.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// The state is stored and shown before the handlers run, so a handler that reads IsOn gets the new
// value.
void Toggle::SetIsOn(bool on) {
    if (on == _isOn) {
        return;
    }
    _isOn = on;
    ShowState();
    OnValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    ShowState();
}

void Toggle::SetSwitch(Image* track, RectTransform* knob, const Color& onColor,
                       const Color& offColor, float knobTravel) {
    _track = track;
    _knob = knob;
    _onColor = onColor;
    _offColor = offColor;
    _knobTravel = knobTravel;
    ShowState();
}

// Each part is optional and simply set from _isOn, so repeated calls do no harm. With a travel of
// 20 the knob's x is 20 when on and -20 when off; its y is kept.
void Toggle::ShowState() {
    if (_onMark != nullptr) {
        _onMark->SetActive(_isOn);
    }
    if (_track != nullptr) {
        _track->SetColor(_isOn ? _onColor : _offColor);
    }
    if (_knob != nullptr) {
        Vector2 position = _knob->AnchoredPosition();
        position.x = _isOn ? _knobTravel : -_knobTravel;
        _knob->SetAnchoredPosition(position);
    }
}

}  // namespace Engine::UI
