// An on/off switch: a click flips it; a change calls its handlers with the new state, and
// setting it to the state it already has calls nothing. It shows its state by an "on" mark
// (shown only when on) and, as a switch, by a track colour and a knob on the left or right.
#pragma once

#include "engine/Color.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Image;
class RectTransform;

class Toggle : public Selectable {
public:
    Listeners<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    // Changes the state and tells the handlers; the same state again does nothing.
    void SetIsOn(bool on);
    // Changes the state without telling anyone (restoring a stored setting).
    void SetIsOnWithoutNotify(bool on);

    // An object shown exactly while the toggle is on (a check mark).
    void SetOnMark(GameObject* mark) { _onMark = mark; }
    // The switch look: the track takes `onColor` or `offColor`, the knob sits `knobTravel`
    // canvas units right of the track's centre when on, left of it when off.
    void SetSwitch(Image* track, RectTransform* knob, const Color& onColor, const Color& offColor,
                   float knobTravel);

protected:
    void Press() override { SetIsOn(!_isOn); }
    void OnEnable() override { ShowState(); }

private:
    void ShowState();

    bool _isOn = false;
    GameObject* _onMark = nullptr;
    Image* _track = nullptr;
    RectTransform* _knob = nullptr;
    Color _onColor;
    Color _offColor;
    float _knobTravel = 0.0f;
};

}  // namespace Engine::UI
