// Builds the boosts page: the timed boosts for sale. The page is one of the data
// panel's, shown alone under the header when its bar button (or another part of the game)
// opens it; its components get their services here, before the scene wakes.
//
//   UI/Main/Panel/Content/Boosters
#pragma once

namespace Engine {
class GameObject;
}

namespace Scene {

class InterfaceKit;

class BoostsPageBuilder {
public:
    explicit BoostsPageBuilder(InterfaceKit& kit);

    // The page under the panel's `content`.
    Engine::GameObject& Build(Engine::GameObject& content) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
