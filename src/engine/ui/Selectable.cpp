// Selectable: press state and look.
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

// Combines the pressed flag, the control's own interactable flag and the groups above into a tint
// and a state scale. The pointer handlers, SetInteractable and OnDisable update the flags and call
// ApplyLook at once. LateUpdate calls it again, which picks up a change in a group above that does
// not pass through these methods.
void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        _pressed = false;
    }
    ApplyLook();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::GroupsAllowInteraction(GetGameObject());
}

void Selectable::OnPointerDown(const PointerEventData& /*data*/) {
    _pressed = IsActiveAndEnabled() && IsInteractable();
    ApplyLook();
}

void Selectable::OnPointerUp(const PointerEventData& /*data*/) {
    _pressed = false;
    ApplyLook();
}

void Selectable::OnPointerClick(const PointerEventData& /*data*/) {
    // Checked again here, since the control may have become unusable between press and click.
    if (IsActiveAndEnabled() && IsInteractable()) {
        Press();
    }
}

void Selectable::OnDisable() {
    _pressed = false;
    ApplyLook();
}

void Selectable::LateUpdate() {
    ApplyLook();
}

void Selectable::ApplyLook() {
    const bool usable = IsInteractable();
    const Color& tint = !usable ? _look.disabled : _pressed ? _look.pressed : _look.normal;
    for (Graphic* graphic : {_target, _second}) {
        if (graphic != nullptr) {
            graphic->SetStateTint(tint);
        }
    }
    if (_rect == nullptr) {
        _rect = GetGameObject().GetComponent<RectTransform>();
    }
    if (_rect != nullptr) {
        // A control made inert by a group while still pressed returns to full size.
        _rect->SetStateScale(_pressed && usable ? _look.pressedScale : 1.0f);
    }
}

}  // namespace Engine::UI
