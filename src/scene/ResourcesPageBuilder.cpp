// ResourcesPageBuilder: the resources page of the data panel.
#include "scene/ResourcesPageBuilder.h"

#include "scene/InterfaceKit.h"
#include "ui/PanelType.h"

namespace Scene {

ResourcesPageBuilder::ResourcesPageBuilder(InterfaceKit& kit) : _kit(kit) {}

Engine::GameObject& ResourcesPageBuilder::Build(Engine::GameObject& content) const {
    return _kit.Page(content, Views::PanelType::Resources);
}

}  // namespace Scene
