// LayoutRebuilder: the forced rebuild is the layout walk of the element's subtree.
#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/UiTraversal.h"

namespace Engine::UI {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    UiTraversal::ApplyLayouts(root);
}

}  // namespace Engine::UI
