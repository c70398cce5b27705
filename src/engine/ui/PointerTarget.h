// A control that a finger presses (buttons, toggles, sliders): it hears the press, the lift
// and, when the finger lifts over it without having dragged something else, the click. The
// event system holds it weakly, so a control destroyed under a finger is simply forgotten.
#pragma once

#include <memory>

namespace Engine::UI {

struct PointerEventData;

class PointerTarget {
public:
    virtual ~PointerTarget() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
    virtual void OnPointerClick(const PointerEventData& data) = 0;

    // Expires when the control is destroyed.
    std::weak_ptr<const bool> PressLife() const { return _life; }

private:
    std::shared_ptr<const bool> _life = std::make_shared<const bool>(true);
};

}  // namespace Engine::UI
