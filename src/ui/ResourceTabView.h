// One tab of the resources page: the kind of resource it lists and the mark it wears while
// its kind is on show.
#pragma once

#include "engine/Component.h"
#include "settings/ResourceType.h"

namespace Engine {
class GameObject;
}

namespace Views {

class ResourceTabView final : public Engine::Component {
public:
    ResourceTabView(Settings::ResourceType resourceType, Engine::GameObject& selected);

    Settings::ResourceType ResourceType() const { return _resourceType; }
    void UpdatedSelected(bool isSelected);  // shows or hides the mark
    bool IsSelected() const;

private:
    Settings::ResourceType _resourceType;
    Engine::GameObject& _selected;
};

}  // namespace Views
