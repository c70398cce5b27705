// A transparency group: its alpha multiplies into everything below it, and it can make the
// controls below inert (interactable) or let taps fall through them (blocks taps off).
#pragma once

#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Off: fingers pass through the elements below as if they were not there.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    // Whether every live group on `object` and above it lets its controls be used.
    static bool GroupsAllowInteraction(const GameObject& object);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine::UI
