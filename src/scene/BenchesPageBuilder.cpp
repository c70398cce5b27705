// BenchesPageBuilder: the benches page of the data panel.
#include "scene/BenchesPageBuilder.h"

#include "scene/InterfaceKit.h"
#include "ui/PanelType.h"

namespace Scene {

BenchesPageBuilder::BenchesPageBuilder(InterfaceKit& kit) : _kit(kit) {}

Engine::GameObject& BenchesPageBuilder::Build(Engine::GameObject& content) const {
    return _kit.Page(content, Views::PanelType::Benches);
}

}  // namespace Scene
