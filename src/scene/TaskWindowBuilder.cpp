// TaskWindowBuilder: the task window in its frame, and the task button.
#include "scene/TaskWindowBuilder.h"

#include <algorithm>
#include <string>

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "scene/WindowFrameBuilder.h"
#include "settings/SettingsService.h"
#include "ui/InterfaceColors.h"
#include "ui/MainSingleTask.h"
#include "ui/MainTaskButton.h"
#include "ui/TaskRowView.h"
#include "ui/TaskWindowView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

using Align = Engine::UI::Text::HorizontalAlignment;

// Builds the widgets for tasks with empty texts and zero progress, then hands them to views that
// get the task and settings services. Build makes a fixed number of rows up front, one per
// configured task branch, and gives the view their holder. BuildButton makes the main screen's
// button with two cards lying over each other. Rows and cards are wired the same way: widgets go
// into a Parts struct, and the view component is added last, when the struct is full.
constexpr Engine::Color WAITING_CLAIM{0.36f, 0.40f, 0.52f, 1.0f};

}  // namespace

TaskWindowBuilder::TaskWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

// Counts the configured branches, not the tasks now active, so the rows need no rebuilding as
// tasks change. An empty list still gives one row.
std::size_t TaskWindowBuilder::RowCount() const {
    return std::max<std::size_t>(
        1, _kit.Services().Settings().TasksConfig().TaskBranchSettingsList().size());
}

Views::TaskWindowView& TaskWindowBuilder::Build(Engine::GameObject& windows) const {
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Task", "Tasks", BODY_SIZE);
    const std::size_t count = RowCount();
    // Each row takes 220 plus 20 of spacing, and one more spacing closes the list: three rows need
    // 3 * 240 + 20 = 740. Row must step by the same amount, or the last row no longer ends 20
    // above the foot.
    const float rowsHeight = static_cast<float>(count) * (ROW_SIZE.y + ROW_SPACING) + ROW_SPACING;
    const float width = InterfaceLayout::WindowContentWidth(BODY_SIZE.x);
    Engine::UI::ScrollRect& scroll = _kit.Widgets().ScrollView(
        *frame.content, "Rows", {CENTRE, CENTRE, {0.0f, 0.0f}, {width, rowsHeight}}, rowsHeight);
    // Replaces the placement given just above, so the scroll view follows the size of the frame's
    // content instead of the height of its rows.
    scroll.GetGameObject().GetComponent<Engine::UI::RectTransform>()->Stretch();
    Engine::GameObject& holder = scroll.Content()->GetGameObject();
    for (std::size_t i = 0; i < count; ++i) {
        Row(holder, i);
    }
    // The rows are complete by now, so the holder that Init receives already contains them all.
    auto& view = frame.root->AddComponent<Views::TaskWindowView>();
    view.Init(holder, _kit.Services().Tasks(), _kit.Services().Settings());
    return view;
}

Views::TaskRowView& TaskWindowBuilder::Row(Engine::GameObject& holder, std::size_t index) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    // Rows 0, 1 and 2 start 20, 260 and 500 below the holder's top; the offset is negated in the
    // placement because y grows upwards.
    const float top = ROW_SPACING + static_cast<float>(index) * (ROW_SIZE.y + ROW_SPACING);
    Engine::GameObject& row = widgets
                                  .Panel(holder, "Row " + std::to_string(index),
                                         {TOP, TOP, {0.0f, -top}, ROW_SIZE}, style.card)
                                  .GetGameObject();
    // Takes the card's background out of pointer hits; the buttons on it keep their own.
    row.GetComponent<Engine::UI::Image>()->SetRaycastTarget(false);
    Views::TaskRowView::Parts parts;
    parts.descriptionText = &widgets.Label(
        row, "Description", {TOP_LEFT, TOP_LEFT, {ROW_INSET, -ROW_TEXT_TOP}, ROW_DESCRIPTION_AREA},
        "", ROW_TEXT_SIZE);
    parts.descriptionText->SetWrap(true);
    // A long description wraps first and may then shrink, but not below 38 * 0.7 = 26.6.
    parts.descriptionText->SetAutoSizeMin(ROW_TEXT_SIZE * 0.7f);
    parts.rewardText = &widgets.Label(
        row, "Reward", {TOP_RIGHT, TOP_RIGHT, {-ROW_INSET, -ROW_TEXT_TOP}, ROW_REWARD_AREA}, "",
        ROW_REWARD_SIZE, Align::Right, Views::InterfaceColors::PRICE);
    parts.rewardText->SetBold(true);
    // The bar and its text share this placement, so the text lies centred over the bar. The bar
    // ends 28 + 560 = 588 from the row's left, and the claim button starts at 900 - 28 - 250 =
    // 622.
    const Engine::UI::Placement bar{
        BOTTOM_LEFT, BOTTOM_LEFT, {ROW_INSET, ROW_BAR_BOTTOM}, ROW_BAR_SIZE};
    parts.progressBar = &widgets.ProgressBar(row, "Bar", bar, 0.0f, style.primary);
    parts.progressText =
        &widgets.Label(row, "Progress", bar, "", ROW_TEXT_SIZE * 0.8f, Align::Center);
    parts.progressText->SetBold(true);
    const Engine::UI::Placement claim{
        BOTTOM_RIGHT, BOTTOM_RIGHT, {-ROW_INSET, ROW_CLAIM_BOTTOM}, ROW_CLAIM_SIZE};
    // The two buttons cover the same spot and both are left active here; the row view gets both.
    // Only this one can be pressed, since the other is made non-interactable.
    parts.enabledButton = &widgets.MakeButton(row, "Claim", claim, "Claim", style.confirm);
    parts.disabledButton = &widgets.MakeButton(row, "Waiting", claim, "Claim", WAITING_CLAIM);
    parts.disabledButton->SetInteractable(false);
    return row.AddComponent<Views::TaskRowView>(parts);
}

Views::MainTaskButton& TaskWindowBuilder::BuildButton(Engine::GameObject& holder) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::Placement& place = InterfaceLayout::TASK_BUTTON;
    Engine::GameObject& object =
        widgets.Panel(holder, "Button", place, widgets.Style().window, true).GetGameObject();
    Views::MainTaskButton::Parts parts;
    parts.canvasGroup = &object.AddComponent<Engine::UI::CanvasGroup>();
    // The button component sits on the panel itself rather than on a child, beside the canvas
    // group and, later, the view.
    parts.button = &object.AddComponent<Engine::UI::Button>();
    parts.firstTask = &Card(object, "Card 0");
    parts.secondTask = &Card(object, "Card 1");
    // The badge's centre is 8 in from the top left corner on both axes, so its 72 units reach 28
    // outside the button and 44 inside.
    _kit.Picture(object, "Icon", {TOP_LEFT, CENTRE, {8.0f, -8.0f}, {BADGE_SIZE, BADGE_SIZE}},
                 Art::SpriteNames::TAB_TASKS);
    auto& button = object.AddComponent<Views::MainTaskButton>(parts);
    Core::MainInstaller& services = _kit.Services();
    button.Init(services.UI(), services.Tasks(), services.Settings(), services.Tutorial());
    return button;
}

Views::MainSingleTask& TaskWindowBuilder::Card(Engine::GameObject& button, const char* name) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    const Engine::Vector2 size = InterfaceLayout::TASK_BUTTON.size;
    // Taken from the same placement BuildButton uses for the panel, so the contents keep 16 clear
    // on both sides if that size changes.
    const float inner = size.x - 2.0f * CARD_PADDING;
    Engine::GameObject& card = widgets.Element(button, name, {}).GetGameObject();
    card.GetComponent<Engine::UI::RectTransform>()->Stretch();
    Views::MainSingleTask::Parts parts;
    // Each card has its own group, apart from the whole button's, so one card can be faded without
    // the other.
    parts.main = &card.AddComponent<Engine::UI::CanvasGroup>();
    parts.taskText = &widgets.Label(card, "Task", {TOP, TOP, {0.0f, -CARD_PADDING}, {inner, 72.0f}},
                                    "", CARD_TEXT_SIZE, Align::Center);
    parts.taskText->SetWrap(true);
    parts.taskText->SetAutoSizeMin(CARD_TEXT_SIZE * 0.7f);
    parts.progressBar = &widgets.ProgressBar(
        card, "Bar", {BOTTOM, BOTTOM, {0.0f, CARD_PADDING + 28.0f}, {inner, CARD_BAR_HEIGHT}}, 0.0f,
        style.primary);
    parts.progressText = &widgets.Label(
        card, "Progress", {BOTTOM, BOTTOM, {0.0f, CARD_PADDING - 6.0f}, {inner, 40.0f}}, "",
        CARD_TEXT_SIZE * 0.9f, Align::Center, style.mutedText);
    parts.completeButton = &widgets.MakeButton(
        card, "Claim", {BOTTOM, BOTTOM, {0.0f, CARD_PADDING}, {inner, CARD_CLAIM_HEIGHT}}, "",
        style.confirm);
    // The claim button's own label shows the reward, so it was made empty above. The path relies
    // on the child names MakeButton gives.
    parts.rewardText = parts.completeButton->GetGameObject()
                           .FindChild("Face/Label")
                           ->GetComponent<Engine::UI::Text>();
    parts.rewardText->SetFontSize(CARD_TEXT_SIZE);
    // The claim button spans 16 to 80 above the card's foot and would cover the bar at 44 to 68,
    // so a card starts with its progress showing and the button hidden.
    parts.completeButton->GetGameObject().SetActive(false);
    return card.AddComponent<Views::MainSingleTask>(parts);
}

}  // namespace Scene
