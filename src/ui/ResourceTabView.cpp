// ResourceTabView: a tab and its mark.
#include "ui/ResourceTabView.h"

#include "engine/GameObject.h"

namespace Views {

// The mark object's active state is the selection itself: UpdatedSelected writes it and IsSelected
// reads it back, with no separate flag kept.
ResourceTabView::ResourceTabView(Settings::ResourceType resourceType, Engine::GameObject& selected)
    : _resourceType(resourceType), _selected(selected) {}

void ResourceTabView::UpdatedSelected(bool isSelected) {
    _selected.SetActive(isSelected);
}

bool ResourceTabView::IsSelected() const {
    return _selected.ActiveSelf();
}

}  // namespace Views
