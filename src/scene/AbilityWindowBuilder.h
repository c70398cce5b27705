// Builds the ability window in the shared window frame: one project of the ability tree: its
// picture, price and research button. The window starts hidden; the interface service shows it and
// closes it with the others.
//
//   UI/Windows/Ability            AbilityWindowView; Backdrop, Body (Title "Project", Close,
//   Content)
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class AbilityWindowView;
}

namespace Scene {

class InterfaceKit;

class AbilityWindowBuilder {
public:
    static constexpr Engine::Vector2 BODY_SIZE{960.0f, 1100.0f};

    explicit AbilityWindowBuilder(InterfaceKit& kit);

    Views::AbilityWindowView& Build(Engine::GameObject& windows) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
