// The base of the pressable controls: whether it can be used, and its look while idle,
// pressed and disabled (a tint on its target graphic and a slight shrink when pressed).
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/ui/PointerTarget.h"

namespace Engine::UI {

class Graphic;
class RectTransform;

class Selectable : public Component, public PointerTarget {
public:
    struct Look {
        Color normal = Color::White();
        Color pressed{0.80f, 0.80f, 0.84f, 1.0f};
        Color disabled{0.62f, 0.62f, 0.66f, 0.55f};
        float pressedScale = 0.95f;
    };

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // Interactable itself and not made inert by a transparency group above.
    bool IsInteractable() const;
    bool IsPressed() const { return _pressed; }

    // The graphic that shows the state (usually the control's background).
    void SetTargetGraphic(Graphic* graphic) { _target = graphic; }
    Graphic* TargetGraphic() const { return _target; }
    // Another graphic of the control that takes the same tint (a button's base under its face).
    void SetSecondGraphic(Graphic* graphic) { _second = graphic; }
    void SetLook(const Look& look) { _look = look; }
    const Look& GetLook() const { return _look; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;

protected:
    // A click on a usable control.
    virtual void Press() {}
    void OnDisable() override;
    void LateUpdate() override;
    void ApplyLook();

private:
    bool _interactable = true;
    bool _pressed = false;
    Graphic* _target = nullptr;
    Graphic* _second = nullptr;
    RectTransform* _rect = nullptr;
    Look _look;
};

}  // namespace Engine::UI
