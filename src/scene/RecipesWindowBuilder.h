// Builds the recipes window in the shared window frame: the recipes of one bench kind in two
// columns, the unlocked ones and the next to unlock. The frame's title names the kind. The
// window starts hidden; the interface service shows it and closes it with the others.
//
//   UI/Windows/Recipes                           RecipesWindowView; Backdrop, Body (Title,
//                                                Close, Content)
//   .../Body/Content/Entries                     the scroll view of the entries
//   .../Entries/Content/Entry N                  RecipeDescriptionView, a button
//   .../Entry N/Unlocked                         Name, Time, Strip (RecipeStripBuilder)
//   .../Entry N/Locked                           Name, Icon, Lock, Price
#pragma once

#include <cstddef>

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class RecipeDescriptionView;
class RecipesWindowView;
}  // namespace Views

namespace Scene {

class InterfaceKit;

class RecipesWindowBuilder {
public:
    static constexpr Engine::Vector2 BODY_SIZE{1000.0f, 1400.0f};
    // Two columns filling the frame's content (936 wide); a row of 420 and its gap of 20 make
    // the window's row height.
    static constexpr Engine::Vector2 ENTRY_SIZE{456.0f, 420.0f};
    static constexpr Engine::Vector2 ENTRY_SPACING{24.0f, 20.0f};
    static constexpr float ENTRY_INSET = 16.0f;
    static constexpr float NAME_HEIGHT = 60.0f;
    static constexpr float NAME_TEXT_SIZE = 42.0f;
    static constexpr float TIME_TOP = 76.0f;
    static constexpr float TIME_TEXT_SIZE = 36.0f;
    static constexpr float STRIP_TOP = 150.0f;
    static constexpr float HINT_TEXT_SIZE = 30.0f;
    static constexpr float LOCKED_ICON_SIZE = 170.0f;
    static constexpr float LOCK_SIZE = 64.0f;
    static constexpr float PRICE_TEXT_SIZE = 48.0f;

    explicit RecipesWindowBuilder(InterfaceKit& kit);

    Views::RecipesWindowView& Build(Engine::GameObject& windows) const;

    // Enough entries for the kind with most recipes: they show at most all of them.
    std::size_t EntryCount() const;

private:
    Views::RecipeDescriptionView& Entry(Engine::GameObject& holder, std::size_t index) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
