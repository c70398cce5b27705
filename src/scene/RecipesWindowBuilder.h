// Builds the recipes window in the shared window frame: the recipes of one bench. The window
// starts hidden; the interface service shows it and closes it with the others.
//
//   UI/Windows/Recipes            RecipesWindowView; Backdrop, Body (Title "Recipes", Close,
//   Content)
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class RecipesWindowView;
}

namespace Scene {

class InterfaceKit;

class RecipesWindowBuilder {
public:
    static constexpr Engine::Vector2 BODY_SIZE{1000.0f, 1400.0f};

    explicit RecipesWindowBuilder(InterfaceKit& kit);

    Views::RecipesWindowView& Build(Engine::GameObject& windows) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
