// AwayWindowBuilder: the away window in its frame, its row pool sized from the catalogue.
#include "scene/AwayWindowBuilder.h"

#include <string>

#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scene/BurstBuilder.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "scene/WindowFrameBuilder.h"
#include "settings/SettingsService.h"
#include "ui/AwayWindowView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace Layout = InterfaceLayout;

namespace {

// Builds the away window with a pool of hidden rows large enough for every configured resource of
// the listed kinds. Build counts the resources per kind, makes a heading and that many rows for
// each, and collects everything in the Parts given to the view, which goes on the frame's root at
// the end. The counters, the resources button and the burst holder are looked up on the canvas
// above the windows object, so they have to exist before Build runs to be found.
constexpr float CONTENT_WIDTH = Layout::WindowContentWidth(AwayWindowBuilder::BODY_WIDTH);
// The list's height is worked out from this while the texts and button below it hang from the
// content's real bottom, so it has to agree with the content WindowFrameBuilder makes for
// BODY_SIZE, or they overlap or drift apart.
constexpr float CONTENT_HEIGHT =
    AwayWindowBuilder::BODY_SIZE.y - 3.0f * Layout::WINDOW_PADDING - Layout::WINDOW_TITLE_HEIGHT;

// The headings, in the view's kind order: the resources page's tab names, the currencies first.
const char* const KIND_NAMES[] = {"Currency", "Ores", "Alloys", "Items"};

// A missing canvas, child or RectTransform each gives null, so Build can pass the result on or
// fall back to another target without checking every step.
Engine::UI::RectTransform* Find(Engine::GameObject* canvas, const char* path) {
    Engine::GameObject* found = canvas != nullptr ? canvas->FindChild(path) : nullptr;
    return found != nullptr ? found->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

}  // namespace

AwayWindowBuilder::AwayWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

Views::AwayWindowView& AwayWindowBuilder::Build(Engine::GameObject& windows) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Core::MainInstaller& services = _kit.Services();
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Away", "While you were away", BODY_SIZE);
    Engine::GameObject& content = *frame.content;

    Views::AwayWindowView::Parts parts;
    parts.away =
        &widgets.Label(content, "Away", {TOP, TOP, {0.0f, 0.0f}, {CONTENT_WIDTH, AWAY_HEIGHT}}, "",
                       AWAY_SIZE, Engine::UI::Text::HorizontalAlignment::Center);
    parts.away->SetBold(true);
    parts.capNotice = &widgets.Label(
        content, "Cap", {TOP, TOP, {0.0f, -AWAY_HEIGHT}, {CONTENT_WIDTH, CAP_HEIGHT}}, "",
        NOTE_SIZE, Engine::UI::Text::HorizontalAlignment::Center, widgets.Style().warning);

    const float listTop = AWAY_HEIGHT + CAP_HEIGHT;
    // What the texts and button leave over: the list ends exactly where the made label begins,
    // COLLECT_SIZE.y + GAP + MADE_HEIGHT above the bottom.
    const float listHeight = CONTENT_HEIGHT - listTop - MADE_HEIGHT - COLLECT_SIZE.y - Layout::GAP;
    parts.headingHeight = HEADING_HEIGHT;
    parts.rowHeight = ROW_HEIGHT;
    float poolHeight = 0.0f;
    std::size_t counts[Views::AwayWindowView::KINDS] = {};
    // Counts the rows for each kind and sums the height of a list with everything showing. Two
    // resources of one kind and three of another add five row heights, and each kind adds a
    // heading even if it has no resources. A resource whose type is not in KIND_ORDER gets no row.
    for (const auto& [id, resource] : services.Settings().GameResources()) {
        for (std::size_t kind = 0; kind < Views::AwayWindowView::KINDS; ++kind) {
            if (Views::AwayWindowView::KIND_ORDER[kind] == resource.ResourceType) {
                ++counts[kind];
                poolHeight += ROW_HEIGHT;
            }
        }
    }
    poolHeight += HEADING_HEIGHT * static_cast<float>(Views::AwayWindowView::KINDS);
    Engine::UI::ScrollRect& scroll = widgets.ScrollView(
        content, "List", {TOP, TOP, {0.0f, -listTop}, {CONTENT_WIDTH, listHeight}}, poolHeight);
    Engine::GameObject& list = *scroll.GetGameObject().FindChild("Content");
    parts.list = list.GetComponent<Engine::UI::RectTransform>();

    // Headings and rows are all made at the top of the list and hidden, one over another. Their
    // final places are not set here; the heading and row heights in parts are there for stacking
    // them. KIND_NAMES is indexed by kind, so it needs a name for each one.
    for (std::size_t kind = 0; kind < Views::AwayWindowView::KINDS; ++kind) {
        Views::AwayWindowView::Group& group = parts.groups[kind];
        const std::string name = KIND_NAMES[kind];
        group.heading =
            &widgets
                 .Label(list, name, {TOP, TOP, {0.0f, 0.0f}, {CONTENT_WIDTH, HEADING_HEIGHT}}, name,
                        HEADING_SIZE, Engine::UI::Text::HorizontalAlignment::Left,
                        widgets.Style().mutedText)
                 .GetGameObject();
        for (std::size_t i = 0; i < counts[kind]; ++i) {
            // The card is a third of GAP shorter than the row, which leaves a strip between
            // neighbours when rows are stacked ROW_HEIGHT apart.
            Engine::UI::Image& card = widgets.Panel(
                list, name + " Row " + std::to_string(i),
                {TOP, TOP, {0.0f, 0.0f}, {CONTENT_WIDTH, ROW_HEIGHT - Layout::GAP / 3.0f}},
                widgets.Style().card);
            Engine::GameObject& row = card.GetGameObject();
            Views::AwayWindowView::Row slot;
            slot.root = &row;
            // The icon changes with the resource the slot shows (the view asks for it).
            slot.icon =
                &widgets
                     .Element(row, "Icon", {LEFT, LEFT, {Layout::GAP, 0.0f}, {ROW_ICON, ROW_ICON}})
                     .GetGameObject()
                     .AddComponent<Engine::UI::Image>();
            slot.icon->SetRaycastTarget(false);
            slot.icon->SetPreserveAspect(true);
            // The width after the icon is split evenly, and the name ends where the amount begins.
            // With a content width of 800, a GAP of 24 and an icon of 56, say, the name starts at
            // 104 and half is (800 - 104 - 24) / 2 = 336: the name takes 104 to 440, the amount
            // 440 to 776.
            const float nameLeft = 2.0f * Layout::GAP + ROW_ICON;
            const float half = (CONTENT_WIDTH - nameLeft - Layout::GAP) / 2.0f;
            slot.name = &widgets.Label(
                row, "Name", {LEFT, LEFT, {nameLeft, 0.0f}, {half, ROW_HEIGHT}}, "", ROW_TEXT_SIZE);
            slot.amount = &widgets.Label(
                row, "Amount", {RIGHT, RIGHT, {-Layout::GAP, 0.0f}, {half, ROW_HEIGHT}}, "",
                ROW_TEXT_SIZE, Engine::UI::Text::HorizontalAlignment::Right,
                widgets.Style().confirm);
            slot.amount->SetBold(true);
            row.SetActive(false);
            group.rows.push_back(slot);
        }
        group.heading->SetActive(false);
    }
    // Starts at the same height as the list, so it is meant to be seen only when no rows are.
    parts.nothing = &widgets.Label(
        content, "Nothing", {TOP, TOP, {0.0f, -listTop}, {CONTENT_WIDTH, HEADING_HEIGHT}},
        "Nothing came in: no planet was mining", NOTE_SIZE,
        Engine::UI::Text::HorizontalAlignment::Center, widgets.Style().mutedText);
    // Measured up from the bottom: the button, a gap, then two lines of half MADE_HEIGHT each,
    // used below and made above.
    const float usedBottom = COLLECT_SIZE.y + Layout::GAP;
    parts.made = &widgets.Label(content, "Made",
                                {BOTTOM,
                                 BOTTOM,
                                 {0.0f, usedBottom + MADE_HEIGHT / 2.0f},
                                 {CONTENT_WIDTH, MADE_HEIGHT / 2.0f}},
                                "", NOTE_SIZE, Engine::UI::Text::HorizontalAlignment::Center,
                                widgets.Style().mutedText);
    parts.used = &widgets.Label(
        content, "Used", {BOTTOM, BOTTOM, {0.0f, usedBottom}, {CONTENT_WIDTH, MADE_HEIGHT / 2.0f}},
        "", NOTE_SIZE, Engine::UI::Text::HorizontalAlignment::Center, widgets.Style().mutedText);
    parts.collect =
        &widgets.MakeButton(content, "Collect", {BOTTOM, BOTTOM, {0.0f, 0.0f}, COLLECT_SIZE},
                            "Collect", widgets.Style().confirm);

    // The windows object may have no parent; the lookups then give null and no burst is built.
    Engine::GameObject* canvas = windows.Parent();
    parts.softCounter = Find(canvas, "Counters/Soft");
    parts.hardCounter = Find(canvas, "Counters/Hard");
    parts.resourcesButton = Find(canvas, "Main/Bar/Resources");
    Engine::GameObject* bursts = canvas != nullptr ? canvas->FindChild("Bursts") : nullptr;
    // Rewards fly to the resources button, or to the soft counter if there is no such button; with
    // neither, parts.burst is left as it was.
    Engine::UI::RectTransform* destination =
        parts.resourcesButton != nullptr ? parts.resourcesButton : parts.softCounter;
    if (bursts != nullptr && destination != nullptr) {
        const auto& first = services.Settings().GameResources().begin()->second;
        parts.burst =
            &BurstBuilder(_kit.Art()).Build(*bursts, "Away Reward", *destination, first.Sprite);
    }

    // The view takes parts in its constructor, so every field has to be filled by now; the
    // services follow through Init.
    auto& view = frame.root->AddComponent<Views::AwayWindowView>(parts, _kit.Sprites());
    view.Init(services.AwaySummary(), services.UI(), services.Sound(), services.Settings());
    return view;
}

}  // namespace Scene
