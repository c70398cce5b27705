// AbilityWindowBuilder: the ability window in its frame.
#include "scene/AbilityWindowBuilder.h"

#include <algorithm>
#include <string>

#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "scene/WindowFrameBuilder.h"
#include "settings/SettingsService.h"
#include "ui/AbilityWindowView.h"
#include "ui/ResourceDemandView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

using Align = Engine::UI::Text::HorizontalAlignment;

}  // namespace

// Assembles the ability window from widgets and gives its view pointers to the pieces that change.
// Build asks WindowFrameBuilder for the frame, fills its content from the top down and gathers the
// pieces in a Parts value; the view component goes on the frame's root only once that is complete.
// RowCount decides how many price rows are made up front, and Row makes each of them under the
// scroll view's content.
AbilityWindowBuilder::AbilityWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

std::size_t AbilityWindowBuilder::RowCount() const {
    std::size_t most = 0;
    for (const Settings::Ability& ability :
         _kit.Services().Settings().AbilitiesTree().Abilities()) {
        most = std::max(most, ability.Price.size());
    }
    return most;
}

Views::AbilityWindowView& AbilityWindowBuilder::Build(Engine::GameObject& windows) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Ability", "Project", BODY_SIZE);
    Engine::GameObject& content = *frame.content;
    const float width = content.GetComponent<Engine::UI::RectTransform>()->SizeDelta().x;

    Views::AbilityWindowView::Parts parts;
    Engine::GameObject& icon =
        widgets.Element(content, "Icon", {TOP_LEFT, TOP_LEFT, {0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE}})
            .GetGameObject();
    parts.icon = &icon.AddComponent<Engine::UI::Image>();
    parts.icon->SetRaycastTarget(false);
    parts.icon->SetPreserveAspect(true);
    // The name starts at 200 + 32 = 232, so in a content 896 wide it gets the remaining 664.
    const float nameX = ICON_SIZE + 32.0f;
    parts.headerLabel = &widgets.Label(
        content, "Name", {TOP_LEFT, TOP_LEFT, {nameX, 0.0f}, {width - nameX, ICON_SIZE}}, "",
        NAME_SIZE);
    parts.headerLabel->SetBold(true);
    parts.headerLabel->SetWrap(true);
    parts.headerLabel->SetAutoSizeMin(NAME_SIZE * 0.7f);
    parts.descriptionLabel = &widgets.Label(
        content, "Description", {TOP, TOP, {0.0f, -DESCRIPTION_TOP}, {width, DESCRIPTION_HEIGHT}},
        "", DESCRIPTION_SIZE, Align::Left, style.mutedText);
    parts.descriptionLabel->SetWrap(true);
    parts.descriptionLabel->SetAutoSizeMin(DESCRIPTION_SIZE * 0.7f);

    // A content 916 high leaves 916 - 440 = 476 for the lower part. In the research block the
    // caption and rows take 56 + 264 = 320 from the top and the button 120 from the bottom, so 36
    // stay free between them; changing one of these sizes uses up that slack.
    const float lowerHeight =
        content.GetComponent<Engine::UI::RectTransform>()->SizeDelta().y - LOWER_TOP;
    const Engine::UI::Placement lower{TOP, TOP, {0.0f, -LOWER_TOP}, {width, lowerHeight}};
    Engine::GameObject& reached =
        widgets.Panel(content, "Reached", lower, style.inset).GetGameObject();
    widgets
        .Label(reached, "Label", {CENTRE, CENTRE, {0.0f, 0.0f}, {width, lowerHeight}}, "Researched",
               NAME_SIZE, Align::Center, Views::ResourceDemandView::HAS_COLOR)
        .SetBold(true);
    parts.reachedPanel = &reached;

    // Takes the same rectangle as the reached panel, so the two would be drawn over each other if
    // both were active; the view gets both through parts.
    Engine::GameObject& research = widgets.Element(content, "Research", lower).GetGameObject();
    widgets.Label(research, "Caption", {TOP, TOP, {0.0f, 0.0f}, {width, ROWS_TOP}}, "Price",
                  CAPTION_SIZE, Align::Center, style.mutedText);
    // The last row has no spacing below it. Five rows need 5 * 88 - 8 = 432 and scroll; three need
    // 256 and none would give -8, so the maximum keeps the content at least as high as the visible
    // part.
    Engine::UI::ScrollRect& rows = widgets.ScrollView(
        research, "Rows", {TOP, TOP, {0.0f, -ROWS_TOP}, {ROW_SIZE.x, ROWS_HEIGHT}},
        std::max(ROWS_HEIGHT,
                 static_cast<float>(RowCount()) * (ROW_SIZE.y + ROW_SPACING) - ROW_SPACING));
    Engine::GameObject& holder = rows.Content()->GetGameObject();
    Core::MainInstaller& services = _kit.Services();
    // The pool fits the longest price, and its rows start hidden, so a shorter price need not show
    // spare ones.
    for (std::size_t i = 0; i < RowCount(); ++i) {
        Views::ResourceDemandView& row = Row(holder, i);
        row.Init(services.Pocket(), services.Settings());
        row.GetGameObject().SetActive(false);
    }
    // The button and the locked hint share the bottom strip, so both are handed over as whole
    // objects that can be switched on and off.
    Engine::UI::Button& button =
        widgets.MakeButton(research, "Research", {BOTTOM, BOTTOM, {0.0f, 0.0f}, RESEARCH_SIZE},
                           "Research", style.confirm);
    parts.researchButton = &button.GetGameObject();
    parts.lockedHint =
        &widgets
             .Label(research, "Locked", {BOTTOM, BOTTOM, {0.0f, 0.0f}, {width, RESEARCH_SIZE.y}},
                    "Research a project that leads here first", HINT_SIZE, Align::Center,
                    style.mutedText)
             .GetGameObject();
    parts.researchPanel = &research;

    auto& view = frame.root->AddComponent<Views::AbilityWindowView>(parts, _kit.Sprites());
    view.Init(services.Abilities(), services.Sound());
    // The listener holds the view by reference. The view sits on the window's root and the button
    // further down the same window; moving either to an object with another lifetime could leave
    // that reference dangling.
    button.OnClick.AddListener([&view] { view.OnResearchButtonClicked(); });
    return view;
}

Views::ResourceDemandView& AbilityWindowBuilder::Row(Engine::GameObject& holder,
                                                     std::size_t index) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    // Rows step by 80 + 8 = 88, so the fourth, index 3, starts at 264, just past the visible
    // height.
    const float top = static_cast<float>(index) * (ROW_SIZE.y + ROW_SPACING);
    Engine::GameObject& row = widgets
                                  .Panel(holder, "Row " + std::to_string(index),
                                         {TOP, TOP, {0.0f, -top}, ROW_SIZE}, widgets.Style().card)
                                  .GetGameObject();
    Views::ResourceDemandView::Parts parts;
    Engine::GameObject& icon =
        widgets.Element(row, "Icon", {LEFT, LEFT, {24.0f, 0.0f}, {ROW_ICON_SIZE, ROW_ICON_SIZE}})
            .GetGameObject();
    parts.icon = &icon.AddComponent<Engine::UI::Image>();
    parts.icon->SetRaycastTarget(false);
    parts.icon->SetPreserveAspect(true);
    // The icon runs from 24 to 92 and the count starts 24 after it, at 116, which leaves 560 - 116
    // - 24 = 420 for the text.
    const float countX = 48.0f + ROW_ICON_SIZE;
    parts.countLabel = &widgets.Label(
        row, "Count", {LEFT, LEFT, {countX, 0.0f}, {ROW_SIZE.x - countX - 24.0f, ROW_SIZE.y}}, "",
        ROW_TEXT_SIZE, Align::Center);
    parts.countLabel->SetBold(true);
    return row.AddComponent<Views::ResourceDemandView>(parts, _kit.Sprites());
}

}  // namespace Scene
