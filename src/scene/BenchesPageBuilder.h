// Builds the benches page (titled "Recycling"): the workshop and recycling benches. The page is one
// of the data panel's, shown alone under the header when its bar button (or another part of the
// game) opens it; its components get their services here, before the scene wakes.
//
//   UI/Main/Panel/Content/Benches
#pragma once

namespace Engine {
class GameObject;
}

namespace Scene {

class InterfaceKit;

class BenchesPageBuilder {
public:
    explicit BenchesPageBuilder(InterfaceKit& kit);

    // The page under the panel's `content`.
    Engine::GameObject& Build(Engine::GameObject& content) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
