// Builds the away window in the shared window frame: what a catch-up brought while the player was
// away. The window starts hidden; the interface service shows it and closes it with the others.
//
//   UI/Windows/Away            AwayWindowView; Backdrop, Body (Title "While you were away", Close,
//   Content)
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class AwayWindowView;
}

namespace Scene {

class InterfaceKit;

class AwayWindowBuilder {
public:
    static constexpr Engine::Vector2 BODY_SIZE{960.0f, 1200.0f};

    explicit AwayWindowBuilder(InterfaceKit& kit);

    Views::AwayWindowView& Build(Engine::GameObject& windows) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
