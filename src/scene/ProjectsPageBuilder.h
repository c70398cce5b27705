// Builds the projects page: the ability tree, one node per ability of the configuration, laid
// out by AbilityTreeLayout (roots on top, each node under the ones that open it) with the
// links drawn between them, in a scroll view when the tree is taller than the page. Its
// components get their services here, before the scene wakes.
//
//   UI/Main/Panel/Content/AbilityTree                       AbilityPanelView
//   .../AbilityTree/Tree                                    the scroll view
//   .../AbilityTree/Tree/Content/Links/Link A-B             Down, Across, Into: the elbow from
//                                                           ability A to ability B
//   .../AbilityTree/Tree/Content/Ability N                  AbilityView of ability N: Icon, Name
#pragma once

#include <cstdint>

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class AbilityPanelView;
class AbilityView;
}  // namespace Views

namespace Scene {

class AbilityTreeLayout;
class InterfaceKit;

class ProjectsPageBuilder {
public:
    // Canvas units, on the page of 1080 × 1100.
    static constexpr float MARGIN = 24.0f;
    static constexpr float COLUMN_WIDTH = 200.0f;  // at most; narrower when the tree is wider
    static constexpr float COLUMN_GAP = 16.0f;     // between neighbouring nodes
    // A node: the icon over a two-line name.
    static constexpr Engine::Vector2 NODE_SIZE{184.0f, 192.0f};
    static constexpr float NODE_ICON_SIZE = 108.0f;
    static constexpr float NODE_NAME_SIZE = 30.0f;
    static constexpr float NODE_NAME_HEIGHT = 66.0f;
    static constexpr float LEVEL_GAP = 64.0f;  // room for the links between two levels
    static constexpr float LINK_WIDTH = 6.0f;

    struct Page {
        Engine::GameObject* root = nullptr;
        Views::AbilityPanelView* view = nullptr;
    };

    explicit ProjectsPageBuilder(InterfaceKit& kit);

    // The page under the panel's `content`.
    Page Build(Engine::GameObject& content) const;

private:
    Views::AbilityView& Node(Engine::GameObject& holder, std::int32_t id,
                             const Engine::Vector2& centre, float width) const;
    void Links(Engine::GameObject& holder, const AbilityTreeLayout& layout, float columnWidth,
               float left) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
