// Builds the resources page: the player's stock by kind, with selling. The page is one of the data
// panel's, shown alone under the header when its bar button (or the main ship) opens it; its
// components get their services here, before the scene wakes.
//
//   UI/Main/Panel/Content/Resources                  ResourcePanelView
//   .../Resources/Tabs/Ores|Alloys|Items             ResourceTabView buttons; "Selected" mark
//   .../Resources/Rows                               the scroll view of the row slots
//   .../Resources/Rows/Content/Row N                 ResourceRowView: Simple, Selected, Icon,
//                                                    Name, Count, Price
//   .../Resources/Sell                               ResourceSellPanelView
//   .../Resources/Sell/Hint                          shown while no row is selected
//   .../Resources/Sell/Content/Slider|Count|Price|Sell
#pragma once

#include <cstddef>

#include "engine/Vector2.h"
#include "engine/ui/Widgets.h"
#include "scene/InterfaceLayout.h"
#include "settings/ResourceType.h"

namespace Engine {
class GameObject;
}
namespace Views {
class ResourcePanelView;
class ResourceRowView;
class ResourceSellPanelView;
class ResourceTabView;
}  // namespace Views

namespace Scene {

class InterfaceKit;

class ResourcesPageBuilder {
public:
    // Canvas units, from the page's top (1080 × 1100).
    static constexpr float MARGIN = 24.0f;
    static constexpr Engine::Vector2 TAB_SIZE{320.0f, InterfaceLayout::TAB_HEIGHT};
    static constexpr Engine::Vector2 TAB_MARK_SIZE{200.0f, InterfaceLayout::TAB_MARK_HEIGHT};
    // The rows' view, under the tabs, is as tall as the holder with room.
    static constexpr float ROWS_WIDTH = 1032.0f;
    // Eight slots of 112 with gaps of 10 and 4 above and below fill the full holder of 974.
    static constexpr Engine::Vector2 ROW_SIZE{1000.0f, 112.0f};
    static constexpr float ROW_SPACING = 10.0f;
    static constexpr float ROWS_PADDING = 4.0f;
    static constexpr float ROW_ICON_SIZE = 84.0f;
    static constexpr float ROW_NAME_SIZE = 40.0f;
    static constexpr float ROW_NUMBER_SIZE = 42.0f;
    // A row's columns: the name after the icon, the count and the price in from its right end.
    static constexpr float ROW_NAME_WIDTH = 430.0f;
    static constexpr float ROW_NUMBER_WIDTH = 200.0f;
    static constexpr float ROW_COUNT_RIGHT = 250.0f;
    static constexpr Engine::Vector2 SELL_SIZE{1032.0f, 150.0f};  // at the page's foot
    static constexpr float SELL_TEXT_SIZE = 44.0f;
    static constexpr float CAPTION_SIZE = 30.0f;
    static constexpr Engine::Vector2 SELL_BUTTON_SIZE{220.0f, 110.0f};

    struct Page {
        Engine::GameObject* root = nullptr;
        Views::ResourcePanelView* view = nullptr;
    };

    explicit ResourcesPageBuilder(InterfaceKit& kit);

    // The page under the panel's `content`.
    Page Build(Engine::GameObject& content) const;

    // Enough row slots for the kind of resource the catalogue has most of.
    std::size_t RowCount() const;

private:
    Views::ResourceTabView& Tab(Engine::GameObject& tabs, const char* name, int column,
                                Settings::ResourceType type) const;
    Engine::GameObject& Rows(Engine::GameObject& page, std::size_t count) const;
    Views::ResourceRowView& Row(Engine::GameObject& holder, std::size_t index) const;
    Views::ResourceSellPanelView& SellPanel(Engine::GameObject& page,
                                            Engine::UI::Button*& sell) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
