// TaskWindowBuilder: the task window in its frame.
#include "scene/TaskWindowBuilder.h"

#include "engine/GameObject.h"
#include "scene/InterfaceKit.h"
#include "scene/WindowFrameBuilder.h"
#include "ui/TaskWindowView.h"

namespace Scene {

TaskWindowBuilder::TaskWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

Views::TaskWindowView& TaskWindowBuilder::Build(Engine::GameObject& windows) const {
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Task", "Tasks", BODY_SIZE);
    return frame.root->AddComponent<Views::TaskWindowView>();
}

}  // namespace Scene
