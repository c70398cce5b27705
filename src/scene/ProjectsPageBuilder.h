// Builds the projects page: the ability tree. The page is one of the data
// panel's, shown alone under the header when its bar button (or another part of the game)
// opens it; its components get their services here, before the scene wakes.
//
//   UI/Main/Panel/Content/AbilityTree
#pragma once

namespace Engine {
class GameObject;
}

namespace Scene {

class InterfaceKit;

class ProjectsPageBuilder {
public:
    explicit ProjectsPageBuilder(InterfaceKit& kit);

    // The page under the panel's `content`.
    Engine::GameObject& Build(Engine::GameObject& content) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
