// CanvasGroup: the interactable flag as seen from below.
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"

namespace Engine::UI {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->Parent()) {
        const CanvasGroup* group = at->GetComponent<CanvasGroup>();
        if (group != nullptr && group->IsActiveAndEnabled() && !group->Interactable()) {
            return false;
        }
    }
    return true;
}

}  // namespace Engine::UI
