// AwayWindowBuilder: the away window in its frame.
#include "scene/AwayWindowBuilder.h"

#include "engine/GameObject.h"
#include "scene/InterfaceKit.h"
#include "scene/WindowFrameBuilder.h"
#include "ui/AwayWindowView.h"

namespace Scene {

AwayWindowBuilder::AwayWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

Views::AwayWindowView& AwayWindowBuilder::Build(Engine::GameObject& windows) const {
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Away", "While you were away", BODY_SIZE);
    return frame.root->AddComponent<Views::AwayWindowView>();
}

}  // namespace Scene
