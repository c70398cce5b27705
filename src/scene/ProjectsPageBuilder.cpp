// ProjectsPageBuilder: the projects page of the data panel.
#include "scene/ProjectsPageBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scene/AbilityTreeLayout.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "settings/SettingsService.h"
#include "ui/AbilityPanelView.h"
#include "ui/AbilityView.h"
#include "ui/DataPanelView.h"
#include "ui/PanelType.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

using Align = Engine::UI::Text::HorizontalAlignment;

// Turns the ability layout, which speaks in columns and levels, into canvas positions and builds
// the page from them. Build works out the column width and left edge once and uses the same values
// for Links and for the nodes, so the lines meet the nodes they join. Links are built first and
// nodes after them, which keeps the lines underneath. The panel view comes last, and the nodes are
// then given their settings and click handlers through it. Heights are counted downwards here and
// negated when placed, because canvas y points up.
constexpr float PAGE_WIDTH = Views::DataPanelView::CONTENT_WIDTH;
constexpr float PAGE_HEIGHT = Views::DataPanelView::CONTENT_HEIGHT;
// From one level's top to the next: 192 + 64 = 256 units.
constexpr float LEVEL_HEIGHT = ProjectsPageBuilder::NODE_SIZE.y + ProjectsPageBuilder::LEVEL_GAP;

// From the tree's top left corner, canvas units down positive.
float LevelTop(std::size_t level) {
    return ProjectsPageBuilder::MARGIN + static_cast<float>(level) * LEVEL_HEIGHT;
}

}  // namespace

ProjectsPageBuilder::ProjectsPageBuilder(InterfaceKit& kit) : _kit(kit) {}

ProjectsPageBuilder::Page ProjectsPageBuilder::Build(Engine::GameObject& content) const {
    Core::MainInstaller& services = _kit.Services();
    const AbilityTreeLayout layout(services.Settings().AbilitiesTree());
    Page page;
    page.root = &_kit.Page(content, Views::PanelType::AbilityTree);

    // Taking off the trailing gap leaves the last node's bottom, and the margin goes below it.
    // Four levels give 1048 - 64 + 24 = 1008, so the page height of 1100 wins and nothing scrolls;
    // five give 1264 and the view scrolls.
    const float height = std::max(PAGE_HEIGHT, LevelTop(layout.Levels()) - LEVEL_GAP + MARGIN);
    Engine::UI::ScrollRect& scroll = _kit.Widgets().ScrollView(
        *page.root, "Tree", {TOP, TOP, {0.0f, 0.0f}, {PAGE_WIDTH, PAGE_HEIGHT}}, height);
    Engine::GameObject& holder = scroll.Content()->GetGameObject();

    // Columns narrow to fit a wide tree; a narrow one stands in the middle.
    const float columns = std::max(layout.Columns(), 1.0f);
    // Up to five columns keep the full 200 units. Six get (1080 - 48) / 6 = 172 each and fill the
    // page between its margins.
    const float columnWidth = std::min(COLUMN_WIDTH, (PAGE_WIDTH - 2.0f * MARGIN) / columns);
    // Three columns of 200 start at (1080 - 600) / 2 = 240.
    const float left = (PAGE_WIDTH - columns * columnWidth) / 2.0f;
    Links(holder, layout, columnWidth, left);
    // The gap is taken from the column, so neighbours stay at least 16 units apart when columns
    // narrow: a 172 wide column holds a 156 wide node.
    const float nodeWidth = std::min(NODE_SIZE.x, columnWidth - COLUMN_GAP);
    for (const auto& [id, place] : layout.Places()) {
        // With three columns, column 1 on level 0 has its centre at 240 + 1.5 × 200 = 540 across
        // and 24 + 96 = 120 down.
        const Engine::Vector2 centre{left + (place.column + 0.5f) * columnWidth,
                                     LevelTop(place.level) + NODE_SIZE.y / 2.0f};
        Node(holder, id, centre, nodeWidth);
    }

    page.view = &page.root->AddComponent<Views::AbilityPanelView>();
    page.view->Init(services.UI(), services.Abilities(), services.Pocket());
    // The handlers outlive this call, so they copy this pointer and do not refer to the local
    // `page`.
    Views::AbilityPanelView* view = page.view;
    for (const auto& [id, node] : page.view->Abilities()) {
        node->Init(services.Settings());
        // Relies on Node having put a Button on the same object as the AbilityView. The `node =
        // node` capture makes a copy, as a structured binding could not be captured directly
        // before C++20.
        node->GetGameObject().GetComponent<Engine::UI::Button>()->OnClick.AddListener(
            [view, node = node] { view->OnAbilityClicked(*node); });
    }
    return page;
}

// Everything sits on the background panel's object: the button, the view and the children. That
// makes the whole node the tap area.
Views::AbilityView& ProjectsPageBuilder::Node(Engine::GameObject& holder, std::int32_t id,
                                              const Engine::Vector2& centre, float width) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::Vector2 size{width, NODE_SIZE.y};
    Views::AbilityView::Parts parts;
    // Anchored to the tree's top left but pivoted at its centre, so `centre` can be used directly
    // once y is negated.
    parts.background = &widgets.Panel(holder, "Ability " + std::to_string(id),
                                      {TOP_LEFT, CENTRE, {centre.x, -centre.y}, size},
                                      Views::AbilityView::UNAVAILABLE, true);
    Engine::GameObject& node = parts.background->GetGameObject();
    // The icon shrinks only in very wide trees. Eight columns give a 129 wide column, a 113 wide
    // node and a 97 unit icon.
    const float iconSize = std::min(NODE_ICON_SIZE, width - COLUMN_GAP);
    Engine::GameObject& icon =
        widgets.Element(node, "Icon", {TOP, TOP, {0.0f, -COLUMN_GAP}, {iconSize, iconSize}})
            .GetGameObject();
    parts.icon = &icon.AddComponent<Engine::UI::Image>();
    // The icon lies over the background, so it must not catch taps meant for the button.
    parts.icon->SetRaycastTarget(false);
    parts.icon->SetPreserveAspect(true);
    parts.nameLabel = &widgets.Label(
        node, "Name", {BOTTOM, BOTTOM, {0.0f, COLUMN_GAP / 2.0f}, {width - 8.0f, NODE_NAME_HEIGHT}},
        "", NODE_NAME_SIZE, Align::Center);
    // Names wrap first and may shrink to 22.5 units to fit their two lines.
    parts.nameLabel->SetWrap(true);
    parts.nameLabel->SetAutoSizeMin(NODE_NAME_SIZE * 0.75f);
    auto& button = node.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(parts.background);
    return node.AddComponent<Views::AbilityView>(id, parts, _kit.Sprites(&node));
}

// Draws each link as three bars: down from the upper node, across in the gap, then into the lower
// node. `columnWidth` and `left` must be those used for the nodes.
void ProjectsPageBuilder::Links(Engine::GameObject& holder, const AbilityTreeLayout& layout,
                                float columnWidth, float left) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::Color colour = widgets.Style().mutedText;
    Engine::GameObject& links =
        widgets.Element(holder, "Links", {TOP_LEFT, TOP_LEFT, {0.0f, 0.0f}, {0.0f, 0.0f}})
            .GetGameObject();
    // A segment between two points of the tree (down positive), as a thin bar.
    const auto segment = [&](Engine::GameObject& link, const char* name, Engine::Vector2 a,
                             Engine::Vector2 b) {
        const Engine::Vector2 centre{(a.x + b.x) / 2.0f, (a.y + b.y) / 2.0f};
        // The added width gives a straight line its thickness and extends it 3 units past both
        // ends, which fills the corners where two bars meet. When both nodes share a column, the
        // across bar shrinks to a 6 × 6 square hidden in the line.
        const Engine::Vector2 size{std::abs(b.x - a.x) + LINK_WIDTH,
                                   std::abs(b.y - a.y) + LINK_WIDTH};
        Engine::UI::Image& bar =
            widgets.Element(link, name, {TOP_LEFT, CENTRE, {centre.x, -centre.y}, size})
                .GetGameObject()
                .AddComponent<Engine::UI::Image>();  // no picture: a plain bar
        bar.SetColor(colour);
        bar.SetRaycastTarget(false);
    };
    for (const AbilityTreeLayout::Link& link : layout.Links()) {
        const AbilityTreeLayout::Place& from = layout.Places().at(link.from);
        const AbilityTreeLayout::Place& to = layout.Places().at(link.to);
        const float fromX = left + (from.column + 0.5f) * columnWidth;
        const float toX = left + (to.column + 0.5f) * columnWidth;
        // From level 0 to level 1 the line leaves at 216, turns at 248 and arrives at 280. A link
        // that skips a level still turns just below its upper node, and the last bar covers the
        // remaining distance.
        const float fromY = LevelTop(from.level) + NODE_SIZE.y;
        const float elbowY = fromY + LEVEL_GAP / 2.0f;
        const float toY = LevelTop(to.level);
        Engine::GameObject& elbow =
            widgets
                .Element(links, "Link " + std::to_string(link.from) + "-" + std::to_string(link.to),
                         {TOP_LEFT, TOP_LEFT, {0.0f, 0.0f}, {0.0f, 0.0f}})
                .GetGameObject();
        segment(elbow, "Down", {fromX, fromY}, {fromX, elbowY});
        segment(elbow, "Across", {fromX, elbowY}, {toX, elbowY});
        segment(elbow, "Into", {toX, elbowY}, {toX, toY});
    }
}

}  // namespace Scene
