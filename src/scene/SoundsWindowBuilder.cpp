// SoundsWindowBuilder: the sounds window in its frame.
#include "scene/SoundsWindowBuilder.h"

#include "engine/GameObject.h"
#include "scene/InterfaceKit.h"
#include "scene/WindowFrameBuilder.h"
#include "ui/SoundsWindowView.h"

namespace Scene {

SoundsWindowBuilder::SoundsWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

Views::SoundsWindowView& SoundsWindowBuilder::Build(Engine::GameObject& windows) const {
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Sounds", "Settings", BODY_SIZE);
    return frame.root->AddComponent<Views::SoundsWindowView>();
}

}  // namespace Scene
