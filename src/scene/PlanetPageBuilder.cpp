// PlanetPageBuilder: the planet page and its stepping buttons.
#include "scene/PlanetPageBuilder.h"

#include <string>

#include "core/MainInstaller.h"
#include "core/StartGameService.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "entities/Planet.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "ui/InterfaceColors.h"
#include "ui/NextPanelButton.h"
#include "ui/PanelType.h"
#include "ui/PlanetPanelView.h"
#include "ui/PlanetStatRowView.h"
#include "ui/PlanetUpgradeRowView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

using Align = Engine::UI::Text::HorizontalAlignment;

// Assembles the page's object tree and wires it up in one pass. Build makes the hint and a details
// layer, fills that layer through ResourceRow and UpgradeRow, and collects the pieces in a Parts
// struct. The panel component is created only once Parts is complete, because it receives Parts in
// its constructor; its services follow through Init. StepButton adds the two corner buttons last.
// The builder keeps no state but the kit reference, so the objects belong to the scene and the
// returned Page holds plain pointers to them.
constexpr int FIRST_PLANET = 0;  // offered when the page opens before any planet was shown

}  // namespace

PlanetPageBuilder::PlanetPageBuilder(InterfaceKit& kit) : _kit(kit) {}

// Order matters in three places: Parts must be filled before PlanetPanelView is created, the Init
// calls need the created components, and the step buttons must come after Details to draw over it.
PlanetPageBuilder::Page PlanetPageBuilder::Build(Engine::GameObject& content) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Page page;
    page.root = &_kit.Page(content, Views::PanelType::Planets);

    Views::PlanetPanelView::Parts parts;
    // Hint hangs on the page root and not on Details, so either can be shown or hidden without the
    // other.
    parts.hint = &widgets
                      .Label(*page.root, "Hint", {CENTRE, CENTRE, {0.0f, 0.0f}, HINT_AREA},
                             "Tap a planet to see it here", HINT_TEXT_SIZE, Align::Center,
                             widgets.Style().mutedText)
                      .GetGameObject();
    // Details is stretched over the whole page, so the rows and the icon inside it can use offsets
    // measured from the page's own top edge.
    Engine::GameObject& details = widgets.Element(*page.root, "Details", {}).GetGameObject();
    details.GetComponent<Engine::UI::RectTransform>()->Stretch();
    parts.details = &details;
    parts.planetIcon = &_kit.SwappableImage(details, "Icon",
                                            {TOP, TOP, {0.0f, -ICON_TOP}, {ICON_SIZE, ICON_SIZE}});
    // One index drives both lists, so slot i in Parts matches the rows named "Resource i" and
    // "Upgrade i". The vertical layout has room for three of each: the last upgrade row ends at
    // 896 + 160 = 1056 of the page's 1100 units.
    for (int i = 0; i < 3; ++i) {
        parts.stats[static_cast<std::size_t>(i)] = &ResourceRow(details, i);
        parts.upgradeViews[static_cast<std::size_t>(i)] = &UpgradeRow(details, i);
    }

    Core::MainInstaller& services = _kit.Services();
    const Core::StartGameService* start = &services.Start();
    // The fallback planet is looked up each time the function is called, so a planet that opens
    // later is found without rebuilding the page. It gives null when the planet is missing or not
    // open; the && tests for the end iterator first, so IsOpen() is not reached without an entry.
    // The raw pointer stays owned by the planets container.
    page.view = &page.root->AddComponent<Views::PlanetPanelView>(
        parts, _kit.Sprites(), [start]() -> Entities::Planet* {
            const auto& planets = start->Planets();
            const auto found = planets.find(FIRST_PLANET);
            return found != planets.end() && found->second->IsOpen() ? found->second.get()
                                                                     : nullptr;
        });
    // Parts was passed as a named object, not moved, so its row pointers can still be used here.
    for (Views::PlanetStatRowView* row : parts.stats) {
        row->Init(services.Settings());
    }
    page.view->Init(services.UI(), services.Pocket(), services.Abilities(), services.Boosts(),
                    services.Tasks(), services.Tutorial(), services.Sound());
    // As later siblings of Details, the buttons draw on top of the layer that fills the page.
    page.previous = &StepButton(*page.root, false);
    page.next = &StepButton(*page.root, true);
    return page;
}

// Both buttons come from the same code, mirrored by isRight, which picks the corner, the sign of
// the inset, the name, the arrow and the stepping direction.
Views::NextPanelButton& PlanetPageBuilder::StepButton(Engine::GameObject& page,
                                                      bool isRight) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    // The corner serves as both anchor and pivot, so the inset runs from page corner to button
    // corner. The right button has x = -24, which puts its right edge 24 units inside the page;
    // the left one mirrors it with +24.
    const Engine::Vector2 corner{isRight ? 1.0f : 0.0f, 1.0f};
    const float x = isRight ? -STEP_BUTTON_INSET : STEP_BUTTON_INSET;
    Engine::UI::Button& button = widgets.MakeButton(
        page, isRight ? "Next" : "Previous",
        {corner, corner, {x, -STEP_BUTTON_INSET}, STEP_BUTTON_SIZE}, "", widgets.Style().card);
    const Engine::Vector2 iconSize{STEP_BUTTON_SIZE.x * STEP_ICON_SHARE,
                                   STEP_BUTTON_SIZE.y * STEP_ICON_SHARE};
    // The arrow goes on the button's "Face" child. FindChild's result is dereferenced at once, so
    // this depends on MakeButton naming that child "Face".
    _kit.Picture(*button.GetGameObject().FindChild("Face"), "Icon",
                 {CENTRE, CENTRE, {0.0f, 0.0f}, iconSize},
                 isRight ? "ui_arrow_right" : "ui_arrow_left");
    auto& step = button.GetGameObject().AddComponent<Views::NextPanelButton>(button);
    // These fields are set after construction, so the component must not need them in its
    // constructor.
    step.ViewPlanetService = &_kit.Services().PlanetViews();
    step.TutorialService = &_kit.Services().Tutorial();
    step._isRight = isRight;
    return step;
}

// Fills a Parts struct column by column, then attaches the view to the row's own panel. The texts
// start empty.
Views::PlanetStatRowView& PlanetPageBuilder::ResourceRow(Engine::GameObject& details,
                                                         int index) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    // Distance down from the page top: rows 0, 1 and 2 start at 250, 344 and 438. The last ends at
    // 522, which leaves 26 units before the upgrades at 548.
    const float top =
        RESOURCES_TOP + static_cast<float>(index) * (RESOURCE_ROW_SIZE.y + RESOURCE_ROW_SPACING);
    Engine::GameObject& row = widgets
                                  .Panel(details, "Resource " + std::to_string(index),
                                         {TOP, TOP, {0.0f, -top}, RESOURCE_ROW_SIZE}, style.inset)
                                  .GetGameObject();
    const float h = RESOURCE_ROW_SIZE.y;
    Views::PlanetStatRowView::Parts parts;
    parts.image = &_kit.SwappableImage(
        row, "Icon",
        {LEFT, LEFT, {RESOURCE_INSET, 0.0f}, {RESOURCE_ICON_SIZE, RESOURCE_ICON_SIZE}});
    // The columns are fixed and nearly touch: name 108 to 488, percent 490 to 620, rate 630 to
    // 830, count 836 to 976. Widening one means moving its neighbours.
    parts.resourceLabel = &widgets.Label(
        row, "Name", {LEFT, LEFT, {RESOURCE_NAME_LEFT, 0.0f}, {RESOURCE_NAME_WIDTH, h}}, "",
        RESOURCE_TEXT_SIZE);
    // Long names may shrink to 26.6 units to stay inside their 380 wide column.
    parts.resourceLabel->SetAutoSizeMin(RESOURCE_TEXT_SIZE * 0.7f);
    parts.percentLabel = &widgets.Label(
        row, "Percent", {LEFT, LEFT, {RESOURCE_PERCENT_LEFT, 0.0f}, {RESOURCE_PERCENT_WIDTH, h}},
        "", RESOURCE_TEXT_SIZE, Align::Right, style.mutedText);
    parts.rateLabel = &widgets.Label(
        row, "Rate", {LEFT, LEFT, {RESOURCE_RATE_LEFT, 0.0f}, {RESOURCE_RATE_WIDTH, h}}, "",
        RESOURCE_TEXT_SIZE, Align::Right);
    parts.countLabel = &widgets.Label(
        row, "Count", {RIGHT, RIGHT, {-RESOURCE_INSET, 0.0f}, {RESOURCE_COUNT_WIDTH, h}}, "",
        RESOURCE_TEXT_SIZE, Align::Right);
    parts.countLabel->SetBold(true);
    return row.AddComponent<Views::PlanetStatRowView>(parts, _kit.Sprites());
}

// The view is created after all the labels, since it takes them in its constructor, and the
// button's click is connected last because it needs the view.
Views::PlanetUpgradeRowView& PlanetPageBuilder::UpgradeRow(Engine::GameObject& details,
                                                           int index) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    // Rows 0, 1 and 2 start at 548, 722 and 896, a step of 160 + 14.
    const float top =
        UPGRADES_TOP + static_cast<float>(index) * (UPGRADE_ROW_SIZE.y + UPGRADE_ROW_SPACING);
    Engine::GameObject& row = widgets
                                  .Panel(details, "Upgrade " + std::to_string(index),
                                         {TOP, TOP, {0.0f, -top}, UPGRADE_ROW_SIZE}, style.card)
                                  .GetGameObject();
    Views::PlanetUpgradeRowView::Parts parts;
    parts.nameLabel = &widgets.Label(
        row, "Name", {TOP_LEFT, TOP_LEFT, {UPGRADE_LEFT, -UPGRADE_NAME_TOP}, UPGRADE_NAME_AREA}, "",
        UPGRADE_NAME_SIZE);
    parts.nameLabel->SetBold(true);
    // The line under the name: a place for each of its texts, from the row's left.
    const auto line = [](float left, float width) {
        return Engine::UI::Placement{
            TOP_LEFT, TOP_LEFT, {left, -UPGRADE_LINE_TOP}, {width, UPGRADE_LINE_HEIGHT}};
    };
    parts.levelLabel = &widgets.Label(row, "Level", line(UPGRADE_LEFT, UPGRADE_LEVEL_WIDTH), "",
                                      UPGRADE_TEXT_SIZE, Align::Left, style.mutedText);
    parts.valueLabel = &widgets.Label(row, "Value", line(UPGRADE_VALUE_LEFT, UPGRADE_VALUE_WIDTH),
                                      "", UPGRADE_TEXT_SIZE);
    parts.addValue = &widgets.Label(row, "Gain", line(UPGRADE_GAIN_LEFT, UPGRADE_GAIN_WIDTH), "",
                                    UPGRADE_TEXT_SIZE, Align::Left, style.confirm);
    parts.addValue->SetBold(true);
    Engine::UI::Button& button = widgets.MakeButton(
        row, "Button", {RIGHT, RIGHT, {-UPGRADE_BUTTON_INSET, 0.0f}, UPGRADE_BUTTON_SIZE}, "",
        style.window);
    Engine::GameObject& face = *button.GetGameObject().FindChild("Face");
    // The price is a child of the face, not of the row, so it belongs to the button's picture and
    // moves with it.
    parts.priceLabel =
        &widgets.Label(face, "Price", {CENTRE, CENTRE, {0.0f, 0.0f}, UPGRADE_BUTTON_SIZE}, "",
                       style.buttonTextSize, Align::Center, Views::InterfaceColors::PRICE);
    parts.priceLabel->SetBold(true);
    auto& view = row.AddComponent<Views::PlanetUpgradeRowView>(parts);
    // `view` is itself a reference, so the handler refers to the component and not to a local of
    // this method. The component must live as long as the button can be clicked; both belong to
    // the same row.
    button.OnClick.AddListener([&view] { view.OnButtonClick(); });
    return view;
}

}  // namespace Scene
