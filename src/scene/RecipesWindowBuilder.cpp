// RecipesWindowBuilder: the recipes window in its frame.
#include "scene/RecipesWindowBuilder.h"

#include "engine/GameObject.h"
#include "scene/InterfaceKit.h"
#include "scene/WindowFrameBuilder.h"
#include "ui/RecipesWindowView.h"

namespace Scene {

RecipesWindowBuilder::RecipesWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

Views::RecipesWindowView& RecipesWindowBuilder::Build(Engine::GameObject& windows) const {
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Recipes", "Recipes", BODY_SIZE);
    return frame.root->AddComponent<Views::RecipesWindowView>();
}

}  // namespace Scene
