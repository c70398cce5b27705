// Builds a recipe strip, as the bench cards and the recipe window's entries show it: three
// input slots, each followed by its arrow, and the output slot last, side by side.
//
//   .../Strip                       RecipeBlockView
//   .../Strip/Slot N                RecipeItemView: Input, Output (the two backgrounds), Icon,
//                                   Count; N 0..2 the inputs, 3 the output
//   .../Strip/Arrow N               after input N
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class RecipeBlockView;
}

namespace Scene {

class InterfaceKit;

class RecipeStripBuilder {
public:
    // Canvas units.
    static constexpr float SLOT_SIZE = 92.0f;
    static constexpr float ICON_SHARE = 0.8f;  // of the slot
    static constexpr float ARROW_SIZE = 22.0f;
    static constexpr float COUNT_HEIGHT = 36.0f;  // under the slot
    static constexpr float COUNT_WIDTH = 112.0f;  // a little wider than the slot: "12/3"
    static constexpr float COUNT_TEXT_SIZE = 28.0f;
    // Four slots and three arrows.
    static constexpr Engine::Vector2 SIZE{4.0f * SLOT_SIZE + 3.0f * ARROW_SIZE,
                                          SLOT_SIZE + COUNT_HEIGHT};

    explicit RecipeStripBuilder(InterfaceKit& kit);

    // A strip named "Strip" under `parent`, its top centre at `top` below the parent's top.
    Views::RecipeBlockView& Build(Engine::GameObject& parent, float top) const;

private:
    InterfaceKit& _kit;
};

}  // namespace Scene
