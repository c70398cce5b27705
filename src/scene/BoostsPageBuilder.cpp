// BoostsPageBuilder: the boosts page of the data panel.
#include "scene/BoostsPageBuilder.h"

#include "scene/InterfaceKit.h"
#include "ui/PanelType.h"

namespace Scene {

BoostsPageBuilder::BoostsPageBuilder(InterfaceKit& kit) : _kit(kit) {}

Engine::GameObject& BoostsPageBuilder::Build(Engine::GameObject& content) const {
    return _kit.Page(content, Views::PanelType::Boosters);
}

}  // namespace Scene
