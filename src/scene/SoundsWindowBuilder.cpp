// SoundsWindowBuilder: two switch rows, the debug credit buttons, and the gear.
#include "scene/SoundsWindowBuilder.h"

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "scene/WindowFrameBuilder.h"
#include "ui/SettingsButton.h"
#include "ui/SoundsWindowView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace Layout = InterfaceLayout;

namespace {

// Lays out the settings window from the top down and hands its widgets to the view through a Parts
// struct. The heights are summed first, because the frame takes its body size before there is any
// content in it. The debug flag decides both that sum and whether the credit buttons exist, so the
// two checks must agree. Build and BuildGear share no state: the gear receives the interface
// service, not the window.
constexpr float CONTENT_WIDTH = Layout::WindowContentWidth(SoundsWindowBuilder::BODY_WIDTH);

}  // namespace

SoundsWindowBuilder::SoundsWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

Views::SoundsWindowView& SoundsWindowBuilder::Build(Engine::GameObject& windows) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    // Without debug the content is 300 + GAP high: two rows of 150 and the gap between them. With
    // debug it is 500 + 2 * GAP, which adds another gap, the caption's 70 and the buttons' 130.
    const float rows = 2.0f * ROW_HEIGHT + Layout::GAP;
    const float tools = Layout::GAP + TOOLS_CAPTION_HEIGHT + CREDIT_BUTTON_HEIGHT;
    const float contentHeight = rows + (_kit.Debug() ? tools : 0.0f);
    const float bodyHeight = 2.0f * Layout::WINDOW_PADDING + Layout::WINDOW_TITLE_HEIGHT +
                             contentHeight + Layout::WINDOW_PADDING;
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Sounds", "Settings", {BODY_WIDTH, bodyHeight});
    Engine::GameObject& content = *frame.content;

    Views::SoundsWindowView::Parts parts;
    // The toggle is found by the child name SwitchRow gives it and the pointer is followed at
    // once, so "Switch" must change in both places together.
    parts.musicToggle = SwitchRow(content, "Music", "Music", 0.0f)
                            .FindChild("Switch")
                            ->GetComponent<Engine::UI::Toggle>();
    parts.uiToggle = SwitchRow(content, "Sounds", "Sounds", ROW_HEIGHT + Layout::GAP)
                         .FindChild("Switch")
                         ->GetComponent<Engine::UI::Toggle>();
    if (_kit.Debug()) {
        // These offsets repeat the sum behind the body height: the caption starts at 300 + 2 * GAP
        // and the buttons at 370 + 2 * GAP, ending at 500 + 2 * GAP, exactly the content height. A
        // new row here has to be added to that sum too.
        const float top = rows + Layout::GAP;
        widgets.Label(content, "Tools",
                      {TOP_LEFT, TOP_LEFT, {0.0f, -top}, {CONTENT_WIDTH, TOOLS_CAPTION_HEIGHT}},
                      "Developer tools", TOOLS_CAPTION_SIZE,
                      Engine::UI::Text::HorizontalAlignment::Left, widgets.Style().mutedText);
        // Two buttons of this width, one held to each side of the content, leave exactly GAP
        // between them.
        const Engine::Vector2 size{(CONTENT_WIDTH - Layout::GAP) / 2.0f, CREDIT_BUTTON_HEIGHT};
        const float buttonsTop = top + TOOLS_CAPTION_HEIGHT;
        parts.addCurrency = &widgets.MakeButton(content, "Add Currency",
                                                {TOP_LEFT, TOP_LEFT, {0.0f, -buttonsTop}, size},
                                                "Add currency", widgets.Style().confirm);
        parts.addResources = &widgets.MakeButton(content, "Add Resources",
                                                 {TOP_RIGHT, TOP_RIGHT, {0.0f, -buttonsTop}, size},
                                                 "Add resources", widgets.Style().primary);
        // The calls above pass no font size, so it is set here on the label nested under each
        // button's Face.
        for (Engine::UI::Button* button : {parts.addCurrency, parts.addResources}) {
            button->GetGameObject()
                .FindChild("Face")
                ->FindChild("Label")
                ->GetComponent<Engine::UI::Text>()
                ->SetFontSize(CREDIT_LABEL_SIZE);
        }
    }
    auto& view = frame.root->AddComponent<Views::SoundsWindowView>(parts);
    view.Init(_kit.Services().Sound(), _kit.Services().Pocket());
    return view;
}

Engine::GameObject& SoundsWindowBuilder::SwitchRow(Engine::GameObject& content, const char* name,
                                                   const char* label, float top) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Engine::UI::Image& row = widgets.Panel(
        content, name, {TOP, TOP, {0.0f, -top}, {CONTENT_WIDTH, ROW_HEIGHT}}, widgets.Style().card);
    Engine::GameObject& card = row.GetGameObject();
    // Three EDGE margins come off the label's width: left of the label, between it and the switch,
    // and right of the switch.
    widgets.Label(card, "Label",
                  {LEFT,
                   LEFT,
                   {Layout::EDGE, 0.0f},
                   {CONTENT_WIDTH - SWITCH_SIZE.x - 3.0f * Layout::EDGE, ROW_HEIGHT}},
                  label, ROW_LABEL_SIZE);
    widgets.MakeSwitch(card, "Switch", {RIGHT, RIGHT, {-Layout::EDGE, 0.0f}, SWITCH_SIZE});
    return card;
}

void SoundsWindowBuilder::BuildGear(Engine::GameObject& settingsHolder) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Engine::UI::Button& button =
        widgets.MakeButton(settingsHolder, "Gear", Layout::SETTINGS_GEAR, "", widgets.Style().card);
    // The button's own label is empty, so this centred picture is its whole face; it scales with
    // the gear's place in the layout.
    const Engine::Vector2 icon = Layout::SETTINGS_GEAR.size * GEAR_ICON_SCALE;
    _kit.Picture(*button.GetGameObject().FindChild("Face"), "Icon",
                 {CENTRE, CENTRE, {0.0f, 0.0f}, icon}, Art::SpriteNames::GEAR);
    button.GetGameObject().AddComponent<Views::SettingsButton>(button).Init(_kit.Services().UI());
}

}  // namespace Scene
