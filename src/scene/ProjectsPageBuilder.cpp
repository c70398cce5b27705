// ProjectsPageBuilder: the projects page of the data panel.
#include "scene/ProjectsPageBuilder.h"

#include "scene/InterfaceKit.h"
#include "ui/PanelType.h"

namespace Scene {

ProjectsPageBuilder::ProjectsPageBuilder(InterfaceKit& kit) : _kit(kit) {}

Engine::GameObject& ProjectsPageBuilder::Build(Engine::GameObject& content) const {
    return _kit.Page(content, Views::PanelType::AbilityTree);
}

}  // namespace Scene
