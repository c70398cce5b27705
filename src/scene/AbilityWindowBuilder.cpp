// AbilityWindowBuilder: the ability window in its frame.
#include "scene/AbilityWindowBuilder.h"

#include "engine/GameObject.h"
#include "scene/InterfaceKit.h"
#include "scene/WindowFrameBuilder.h"
#include "ui/AbilityWindowView.h"

namespace Scene {

AbilityWindowBuilder::AbilityWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

Views::AbilityWindowView& AbilityWindowBuilder::Build(Engine::GameObject& windows) const {
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Ability", "Project", BODY_SIZE);
    return frame.root->AddComponent<Views::AbilityWindowView>();
}

}  // namespace Scene
