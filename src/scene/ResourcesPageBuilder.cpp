// ResourcesPageBuilder: the resources page of the data panel.
#include "scene/ResourcesPageBuilder.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "settings/SettingsService.h"
#include "ui/InterfaceColors.h"
#include "ui/PanelType.h"
#include "ui/ResourcePanelView.h"
#include "ui/ResourceRowView.h"
#include "ui/ResourceSellPanelView.h"
#include "ui/ResourceTabView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace Layout = InterfaceLayout;

namespace {

using Align = Engine::UI::Text::HorizontalAlignment;

// Fully opaque, for a background that covers the same rectangle as the plain card.
constexpr Engine::Color SELECTED_ROW{0.24f, 0.36f, 0.66f, 1.0f};

}  // namespace

ResourcesPageBuilder::ResourcesPageBuilder(InterfaceKit& kit) : _kit(kit) {}

// Counts the catalogue by type in one pass and keeps the highest count seen. With 3 ores, 5 alloys
// and 2 items the result is 5, enough slots whichever tab is open. Resources of type None are left
// out, and an empty catalogue gives 0, so no slots are made.
std::size_t ResourcesPageBuilder::RowCount() const {
    std::map<Settings::ResourceType, std::size_t> perType;
    std::size_t most = 0;
    for (const auto& [id, resource] : _kit.Services().Settings().GameResources()) {
        if (resource.ResourceType != Settings::ResourceType::None) {
            // A type met for the first time starts at zero in the map, and the increment comes
            // before the comparison, so its first resource counts as 1.
            most = std::max(most, ++perType[resource.ResourceType]);
        }
    }
    return most;
}

// The children are built before the ResourcePanelView, because its parts point at them; the click
// listeners come last, because they call the view.
ResourcesPageBuilder::Page ResourcesPageBuilder::Build(Engine::GameObject& content) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Page page;
    page.root = &_kit.Page(content, Views::PanelType::Resources);

    Engine::GameObject& tabs =
        widgets
            .Element(*page.root, "Tabs",
                     {TOP, TOP, {0.0f, -Layout::TAB_TOP}, {ROWS_WIDTH, TAB_SIZE.y}})
            .GetGameObject();
    Views::ResourceTabView& ores = Tab(tabs, "Ores", 0, Settings::ResourceType::Ore);
    Views::ResourceTabView& alloys = Tab(tabs, "Alloys", 1, Settings::ResourceType::Alloy);
    Views::ResourceTabView& items = Tab(tabs, "Items", 2, Settings::ResourceType::Item);
    Engine::GameObject& holder = Rows(*page.root, RowCount());
    // SellPanel fills this in through its reference parameter, so it must run before the listener
    // is added at the end.
    Engine::UI::Button* sell = nullptr;
    Views::ResourceSellPanelView& sellPanel = SellPanel(*page.root, sell);

    Views::ResourcePanelView::Parts parts;
    parts.oresTab = &ores;
    parts.alloysTab = &alloys;
    parts.itemsTab = &items;
    parts.resourceSellPanel = &sellPanel;
    parts.rowsHolder = holder.GetComponent<Engine::UI::RectTransform>();
    // These are the constants Row places the slots with, so the view's idea of the list matches
    // the slots as built.
    parts.rowHeight = ROW_SIZE.y;
    parts.rowSpacing = ROW_SPACING;
    parts.rowsPadding = ROWS_PADDING;
    page.view = &page.root->AddComponent<Views::ResourcePanelView>(parts);
    Core::MainInstaller& services = _kit.Services();
    page.view->Init(services.Pocket(), services.Settings(), services.Sound(), services.Tutorial());

    // The listeners copy raw pointers rather than refer to `page` or the loop variables, which are
    // gone once Build returns. They own nothing, so the view and its tabs and rows must still
    // exist when a click arrives.
    Views::ResourcePanelView* view = page.view;
    for (Views::ResourceTabView* tab : {&ores, &alloys, &items}) {
        tab->GetGameObject().GetComponent<Engine::UI::Button>()->OnClick.AddListener(
            [view, tab] { view->OnTabSelected(*tab); });
    }
    // The rows come from the view, not from the builder, so a slot the view does not report gets
    // no listener.
    for (Views::ResourceRowView* row : page.view->Rows()) {
        row->GetGameObject().GetComponent<Engine::UI::Button>()->OnClick.AddListener(
            [view, row] { view->OnRowClicked(*row); });
    }
    sell->OnClick.AddListener([view] { view->OnSellButtonClicked(); });
    return page;
}

Views::ResourceTabView& ResourcesPageBuilder::Tab(Engine::GameObject& tabs, const char* name,
                                                  int column, Settings::ResourceType type) const {
    // Column 1 sits in the middle and the others one step of 320 + 24 to either side, giving x of
    // -344, 0 and 344. The outer edges reach 504 from the centre, inside the 516 of half the
    // strip.
    const float x = (static_cast<float>(column) - 1.0f) * (TAB_SIZE.x + MARGIN);
    Engine::GameObject& mark = _kit.TabButton(tabs, name, {CENTRE, CENTRE, {x, 0.0f}, TAB_SIZE},
                                              Layout::TAB_TEXT_SIZE, TAB_MARK_SIZE);
    // TabButton returns the selection mark, so the view goes on the mark's parent. Build later
    // looks for the Button on the view's own object, so the two must stay together.
    return mark.Parent()->AddComponent<Views::ResourceTabView>(type, mark);
}

Engine::GameObject& ResourcesPageBuilder::Rows(Engine::GameObject& page, std::size_t count) const {
    Engine::UI::ScrollRect& scroll =
        _kit.Widgets().ScrollView(page, "Rows",
                                  {TOP,
                                   TOP,
                                   {0.0f, -Layout::UNDER_TABS},
                                   {ROWS_WIDTH, Views::ResourcePanelView::ROWS_HEIGHT}},
                                  Views::ResourcePanelView::ROWS_HEIGHT);
    // The slots go under the scroll view's content, which is also the object Build passes on as
    // the rows' holder.
    Engine::GameObject& holder = scroll.Content()->GetGameObject();
    for (std::size_t i = 0; i < count; ++i) {
        // A slot has no resource yet, and a type with fewer resources than the largest leaves some
        // unused, so they start hidden.
        Row(holder, i).GetGameObject().SetActive(false);
    }
    return holder;
}

Views::ResourceRowView& ResourcesPageBuilder::Row(Engine::GameObject& holder,
                                                  std::size_t index) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    // Slot 0 starts at 4, slot 1 at 126 and slot 7 at 858; that one ends at 970, which leaves the
    // same padding of 4 below it in 974. The value is negated when placed, since the offset runs
    // down from the top.
    const float top = ROWS_PADDING + static_cast<float>(index) * (ROW_SIZE.y + ROW_SPACING);
    Engine::GameObject& row =
        widgets.Element(holder, "Row " + std::to_string(index), {TOP, TOP, {0.0f, -top}, ROW_SIZE})
            .GetGameObject();
    // Both backgrounds share this rectangle, so switching between them does not change the row's
    // outline.
    const Engine::UI::Placement whole{CENTRE, CENTRE, {0.0f, 0.0f}, ROW_SIZE};
    Views::ResourceRowView::Parts parts;
    parts.simple = &widgets.Panel(row, "Simple", whole, style.card).GetGameObject();
    parts.selected = &widgets.Panel(row, "Selected", whole, SELECTED_ROW).GetGameObject();
    // The icon changes with the resource the slot shows (ResourceRowView asks for it).
    Engine::GameObject& icon =
        widgets.Element(row, "Icon", {LEFT, LEFT, {MARGIN, 0.0f}, {ROW_ICON_SIZE, ROW_ICON_SIZE}})
            .GetGameObject();
    parts.icon = &icon.AddComponent<Engine::UI::Image>();
    // The icon lies over the row's button and must not take the taps meant for it.
    parts.icon->SetRaycastTarget(false);
    parts.icon->SetPreserveAspect(true);
    // A margin, the icon and another margin: 24 + 84 + 24 = 132.
    const float nameX = MARGIN * 2.0f + ROW_ICON_SIZE;
    parts.nameLabel = &widgets.Label(
        row, "Name", {LEFT, LEFT, {nameX, 0.0f}, {ROW_NAME_WIDTH, ROW_SIZE.y}}, "", ROW_NAME_SIZE);
    // A long name may shrink from 40 to 28 to fit its column.
    parts.nameLabel->SetAutoSizeMin(ROW_NAME_SIZE * 0.7f);
    // The right edge is 250 in from the row's end, at 750; the price column begins at 776, so the
    // two numbers stay apart.
    parts.countLabel = &widgets.Label(
        row, "Count", {RIGHT, RIGHT, {-ROW_COUNT_RIGHT, 0.0f}, {ROW_NUMBER_WIDTH, ROW_SIZE.y}}, "",
        ROW_NUMBER_SIZE, Align::Right);
    parts.countLabel->SetBold(true);
    parts.priceLabel = &widgets.Label(
        row, "Price", {RIGHT, RIGHT, {-MARGIN, 0.0f}, {ROW_NUMBER_WIDTH, ROW_SIZE.y}}, "",
        ROW_NUMBER_SIZE, Align::Right, Views::InterfaceColors::PRICE);
    // The button sits on the row object itself, where Build looks for it, and uses the plain card
    // as its target graphic.
    auto& button = row.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(parts.simple->GetComponent<Engine::UI::Image>());
    return row.AddComponent<Views::ResourceRowView>(parts, _kit.Sprites());
}

// Gives back two things: the view as the result and the sell button through `sell`, so that Build
// can connect it to the page's view. The hint and the content fill the same rectangle and are
// meant to be shown in turn.
Views::ResourceSellPanelView& ResourcesPageBuilder::SellPanel(Engine::GameObject& page,
                                                              Engine::UI::Button*& sell) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    Engine::GameObject& panel =
        widgets.Panel(page, "Sell", {BOTTOM, BOTTOM, {0.0f, MARGIN}, SELL_SIZE}, style.inset)
            .GetGameObject();
    Views::ResourceSellPanelView::Parts parts;
    parts.noResourceSelected =
        &widgets
             .Label(panel, "Hint", {CENTRE, CENTRE, {0.0f, 0.0f}, SELL_SIZE},
                    "Tap a resource to sell it", SELL_TEXT_SIZE, Align::Center, style.mutedText)
             .GetGameObject();
    Engine::GameObject& content =
        widgets.Element(panel, "Content", {CENTRE, CENTRE, {0.0f, 0.0f}, SELL_SIZE})
            .GetGameObject();
    // The caption spans 16 to 60 above the panel's middle and the slider 60 below to 12 above, so
    // they stack without touching.
    widgets.Label(content, "Caption", {LEFT, LEFT, {MARGIN + 8.0f, 38.0f}, {460.0f, 44.0f}},
                  "Share to sell", CAPTION_SIZE, Align::Left, style.mutedText);
    parts.slider =
        &widgets.MakeSlider(content, "Slider", {LEFT, LEFT, {MARGIN, -24.0f}, {480.0f, 72.0f}});
    // Count and price share a column from 530 to 760, one above the other; the sell button starts
    // at 788.
    parts.count = &widgets.Label(content, "Count", {LEFT, LEFT, {530.0f, 30.0f}, {230.0f, 60.0f}},
                                 "", SELL_TEXT_SIZE, Align::Center);
    parts.count->SetBold(true);
    parts.price = &widgets.Label(content, "Price", {LEFT, LEFT, {530.0f, -32.0f}, {230.0f, 60.0f}},
                                 "", SELL_TEXT_SIZE, Align::Center, Views::InterfaceColors::PRICE);
    parts.price->SetBold(true);
    sell = &widgets.MakeButton(content, "Sell", {RIGHT, RIGHT, {-MARGIN, 0.0f}, SELL_BUTTON_SIZE},
                               "Sell", style.confirm);
    parts.resourceContent = &content;
    // Nothing is selected at first, so the hint is left showing alone.
    content.SetActive(false);
    return panel.AddComponent<Views::ResourceSellPanelView>(parts);
}

}  // namespace Scene
