// Builds the task window in the shared window frame: every active task with its progress and claim
// button. The window starts hidden; the interface service shows it and closes it with the others.
//
//   UI/Windows/Task            TaskWindowView; Backdrop, Body (Title "Tasks", Close, Content)
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class TaskWindowView;
}

namespace Scene {

class InterfaceKit;

class TaskWindowBuilder {
public:
    static constexpr Engine::Vector2 BODY_SIZE{1000.0f, 1400.0f};

    explicit TaskWindowBuilder(InterfaceKit& kit);

    Views::TaskWindowView& Build(Engine::GameObject& windows) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
