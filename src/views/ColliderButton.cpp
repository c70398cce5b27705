// ColliderButton: press time and travel of a press on a collider, told apart from a pan.
#include "views/ColliderButton.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/Input.h"

namespace UIBasics {

ColliderButton::ColliderButton(const Engine::Input& input) : _input(input) {}

void ColliderButton::OnPointerDown() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    _isPress = true;
    _pressTime = 0.0f;
    _positionPress = _input.PointerPosition();
}

void ColliderButton::OnPointerUp() {
    if (!_isPress) {
        return;  // pressed while hidden or disabled
    }
    if (IsTap()) {
        if (_input.TouchCount() == 0) {
            // A mouse that is no finger: no tap, and the press waits for the next one. (Our
            // desktop mouse is a finger, so a click is a tap like any other.)
            return;
        }
        if (!_input.IsOverInterface(0)) {
            OnClick.Raise();
        }
    }
    _isPress = false;
}

void ColliderButton::Update() {
    if (_isPress) {
        _pressTime += Context().Time().DeltaTime();
    }
}

void ColliderButton::OnDisable() {
    _isPress = false;
}

bool ColliderButton::IsTap() const {
    const float timeLimit = std::max(Context().Time().DeltaTime(), TAP_MAX_SECONDS);
    const Engine::Vector2 travel = _input.PointerPosition() - _positionPress;
    return _pressTime < timeLimit && travel.SqrMagnitude() < TAP_MAX_SQUARED_PIXELS &&
           OnClick.HandlerCount() > 0;
}

}  // namespace UIBasics
