// Builds the sounds window in the shared window frame: the sound and music switches. The window
// starts hidden; the interface service shows it and closes it with the others.
//
//   UI/Windows/Sounds            SoundsWindowView; Backdrop, Body (Title "Settings", Close,
//   Content)
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class SoundsWindowView;
}

namespace Scene {

class InterfaceKit;

class SoundsWindowBuilder {
public:
    static constexpr Engine::Vector2 BODY_SIZE{900.0f, 800.0f};

    explicit SoundsWindowBuilder(InterfaceKit& kit);

    Views::SoundsWindowView& Build(Engine::GameObject& windows) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
