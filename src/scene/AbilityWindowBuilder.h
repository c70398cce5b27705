// Builds the ability window in the shared window frame: one project of the ability tree: its
// icon, name and description, then either the researched block or the price rows with the
// research button. The window starts hidden; the interface service shows it and closes it with
// the others.
//
//   UI/Windows/Ability                          AbilityWindowView; Backdrop, Body (Title
//                                               "Project", Close, Content)
//   .../Ability/Body/Content/Icon|Name|Description
//   .../Ability/Body/Content/Reached            shown once researched
//   .../Ability/Body/Content/Research           Caption, Rows (scroll view), Locked, Research
//   .../Research/Rows/Content/Row N             ResourceDemandView: Icon, Count
#pragma once

#include <cstddef>

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class AbilityWindowView;
class ResourceDemandView;
}  // namespace Views

namespace Scene {

class InterfaceKit;

class AbilityWindowBuilder {
public:
    static constexpr Engine::Vector2 BODY_SIZE{960.0f, 1100.0f};
    // Canvas units inside the frame's content (896 × 916), from its top.
    static constexpr float ICON_SIZE = 200.0f;
    static constexpr float NAME_SIZE = 54.0f;
    static constexpr float DESCRIPTION_TOP = 224.0f;
    static constexpr float DESCRIPTION_HEIGHT = 200.0f;
    static constexpr float DESCRIPTION_SIZE = 38.0f;
    static constexpr float LOWER_TOP = 440.0f;  // the researched block or the research block
    static constexpr float CAPTION_SIZE = 34.0f;
    static constexpr float ROWS_TOP = 56.0f;      // in the research block
    static constexpr float ROWS_HEIGHT = 264.0f;  // three rows; more scroll
    static constexpr Engine::Vector2 ROW_SIZE{560.0f, 80.0f};
    static constexpr float ROW_SPACING = 8.0f;
    static constexpr float ROW_ICON_SIZE = 68.0f;
    static constexpr float ROW_TEXT_SIZE = 46.0f;
    static constexpr Engine::Vector2 RESEARCH_SIZE{400.0f, 120.0f};
    static constexpr float HINT_SIZE = 36.0f;

    explicit AbilityWindowBuilder(InterfaceKit& kit);

    Views::AbilityWindowView& Build(Engine::GameObject& windows) const;

    // As many price rows as the longest price of the configured tree.
    std::size_t RowCount() const;

private:
    Views::ResourceDemandView& Row(Engine::GameObject& holder, std::size_t index) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
