// InterfaceBuilder: the panel, the bar, the pages, the windows and the holders.
#include "scene/InterfaceBuilder.h"

#include <string>

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/StackLayoutGroup.h"
#include "engine/ui/Text.h"
#include "scene/AbilityWindowBuilder.h"
#include "scene/AwayWindowBuilder.h"
#include "scene/BenchesPageBuilder.h"
#include "scene/BoostsPageBuilder.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "scene/ProjectsPageBuilder.h"
#include "scene/RecipesWindowBuilder.h"
#include "scene/ResourcesPageBuilder.h"
#include "scene/SoundsWindowBuilder.h"
#include "scene/TaskWindowBuilder.h"
#include "ui/AbilityWindowView.h"
#include "ui/AwayWindowView.h"
#include "ui/ChoosePlanetBoost.h"
#include "ui/DataPanelView.h"
#include "ui/MainPanelButton.h"
#include "ui/PanelNames.h"
#include "ui/RecipesWindowView.h"
#include "ui/SoundsWindowView.h"
#include "ui/TaskWindowView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace Layout = InterfaceLayout;

namespace {

// The pages' rows read best on a panel the world does not show through.
Engine::Color Opaque(Engine::Color color) {
    // The colour came in by value, so the skin's own window colour keeps its alpha.
    color.a = 1.0f;
    return color;
}

// The bar's picture of each page, in PanelType order.
const char* const TAB_ICONS[] = {Art::SpriteNames::TAB_PLANETS, Art::SpriteNames::TAB_RESOURCES,
                                 Art::SpriteNames::TAB_PROJECTS, Art::SpriteNames::TAB_BOOSTS,
                                 Art::SpriteNames::TAB_BENCHES};

}  // namespace

InterfaceBuilder::InterfaceBuilder(InterfaceKit& kit) : _kit(kit) {}

// The order in which children are added to the canvas is their drawing order, later ones on top,
// so the holders are made in that order even where their contents come later. The panel is built
// before the planet chooser, which uses the boosts page, and the windows before the views
// container, which takes pointers to them all.
InterfaceBuilder::Interface InterfaceBuilder::Build(Engine::GameObject& canvas) const {
    Interface ui;
    ui.boostTimers = &Holder(canvas, "Boost Timers");
    ui.taskButton = &Holder(canvas, "Task Button");
    ui.settings = &Holder(canvas, "Settings");
    ui.main = &Holder(canvas, "Main");
    Views::DataPanelView& dataPanel = BuildPanel(ui);
    BuildBar(ui);
    ui.choosePlanet = &Holder(canvas, "Choose Planet");
    // Switched off before it is filled, so the chooser starts out hidden.
    ui.choosePlanet->SetActive(false);
    Views::ChoosePlanetBoost& choosePlanet =
        BoostsPageBuilder(_kit).BuildChoosePlanet(*ui.choosePlanet, ui.boostsPage);
    // The timers' holder was made first and stays at the back, although it is filled only now.
    BoostsPageBuilder(_kit).BuildTimers(*ui.boostTimers);
    Engine::UI::RectTransform& windows = _kit.Widgets().Element(canvas, "Windows", {});
    windows.Stretch();  // the backdrops dim the whole screen
    ui.windows = &windows.GetGameObject();
    Views::MainViewsContainer::Parts views;
    BuildWindows(ui, views);
    ui.tutorial = &Holder(canvas, "Tutorial");
    // The reward bursts stay over everything; OverlayBuilder's debug displays stay under the
    // holders, the panel and the windows, so they never hide what a player sees.
    if (Engine::GameObject* bursts = canvas.FindChild("Bursts")) {
        // ChildCount() is one past the last index, which sends the bursts to the end. This must
        // stay after the last holder is added, or that holder would cover them; a canvas without a
        // "Bursts" child is left as it is.
        bursts->SetSiblingIndex(canvas.ChildCount());
    }

    views.dataPanel = &dataPanel;
    views.planetPanel = ui.planetPage.view;
    views.choosePlanet = &choosePlanet;
    // The container sits on Main and receives its parts in the constructor, so every view has to
    // be collected by this point; Init follows with the interface service.
    ui.views = &ui.main->AddComponent<Views::MainViewsContainer>(views);
    ui.views->Init(_kit.Services().UI());
    return ui;
}

// The element gets no placement of its own, as the fitter is there to keep it within the screen's
// safe area.
Engine::GameObject& InterfaceBuilder::Holder(Engine::GameObject& parent, const char* name) const {
    Engine::GameObject& holder = _kit.Widgets().Element(parent, name, {}).GetGameObject();
    holder.AddComponent<Engine::UI::SafeAreaFitter>();
    return holder;
}

Views::DataPanelView& InterfaceBuilder::BuildPanel(Interface& ui) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Engine::UI::RectTransform& panel = widgets.Element(*ui.main, "Panel", {});
    // Anchored to both bottom corners with a width delta of 0, the panel is as wide as its parent.
    // The bottom pivot raised by BAR_HEIGHT sets its lower edge on the bar, and taking BAR_HEIGHT
    // off the height puts its upper edge at PANEL_TOP.
    panel.SetAnchorMin(BOTTOM_LEFT);
    panel.SetAnchorMax(BOTTOM_RIGHT);
    panel.SetPivot(BOTTOM);
    panel.SetAnchoredPosition({0.0f, Layout::BAR_HEIGHT});
    panel.SetSizeDelta({0.0f, Layout::PANEL_TOP - Layout::BAR_HEIGHT});
    // Header and content stand on the bar whatever the content's height.
    auto& stack = panel.GetGameObject().AddComponent<Engine::UI::StackLayoutGroup>();
    // 0.5 centres the children across the panel and 1.0 sends them to its lower edge.
    stack.SetChildAlignment({0.5f, 1.0f});

    Views::DataPanelView::Parts parts;
    parts.layoutGroup = &panel;
    Engine::UI::RectTransform& header = BuildHeader(panel.GetGameObject(), parts.closeButton);
    parts.header = &header.GetGameObject();
    // The lookup is not checked for null, so the name must match the label made in BuildHeader.
    parts.panelName = header.GetGameObject().FindChild("Title")->GetComponent<Engine::UI::Text>();
    Engine::UI::Image& content =
        widgets.Panel(panel.GetGameObject(), "Content",
                      {TOP,
                       TOP,
                       {0.0f, 0.0f},
                       {Views::DataPanelView::CONTENT_WIDTH, Views::DataPanelView::CONTENT_HEIGHT}},
                      Opaque(widgets.Style().window));
    parts.content = &content.GetGameObject();
    parts.contentRect = &content.GetRectTransform();

    // These three results are kept in ui because Build or the callers use them later; of the
    // projects and benches pages only the root object is needed.
    ui.planetPage = PlanetPageBuilder(_kit).Build(*parts.content);
    ui.resourcesPage = ResourcesPageBuilder(_kit).Build(*parts.content);
    ui.boostsPage = BoostsPageBuilder(_kit).Build(*parts.content);
    // Indexed by the value of PanelType, so the entries must stand in the enum's order. A new
    // panel type needs an entry here, one in TAB_ICONS and a slot in barButtons.
    Engine::GameObject* pages[] = {ui.planetPage.root, ui.resourcesPage.root,
                                   ProjectsPageBuilder(_kit).Build(*parts.content).root,
                                   ui.boostsPage.root,
                                   &BenchesPageBuilder(_kit).Build(*parts.content)};
    for (Views::PanelType type : Views::ALL_PANELS) {
        parts.rawPanels.push_back({type, pages[static_cast<int>(type)]});
    }
    // Parts is moved away here, so nothing may read it afterwards; its content object was used
    // above to parent the pages.
    ui.dataPanel = &panel.GetGameObject().AddComponent<Views::DataPanelView>(std::move(parts));
    ui.dataPanel->Init(_kit.Services().UI());
    return *ui.dataPanel;
}

// Returns the header's rectangle and hands the close button back through the reference, which
// BuildPanel points straight at parts.closeButton.
Engine::UI::RectTransform& InterfaceBuilder::BuildHeader(Engine::GameObject& panel,
                                                         Engine::UI::Button*& close) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Engine::UI::Image& header = widgets.Panel(
        panel, "Header",
        {TOP, TOP, {0.0f, 0.0f}, {Views::DataPanelView::CONTENT_WIDTH, Layout::HEADER_HEIGHT}},
        widgets.Style().card);
    // The width leaves out the button and its margin on both sides, though the button is only on
    // the right, so the title stays centred and never runs under it. The text is empty because the
    // panel view receives this label as its panelName.
    Engine::UI::Text& title = widgets.Label(
        header.GetGameObject(), "Title",
        {CENTRE,
         CENTRE,
         {0.0f, 0.0f},
         {Views::DataPanelView::CONTENT_WIDTH - 2.0f * (Layout::CLOSE_SIZE + Layout::EDGE),
          Layout::HEADER_HEIGHT}},
        "", Layout::HEADER_TITLE_SIZE, Engine::UI::Text::HorizontalAlignment::Center);
    title.SetBold(true);
    close = &widgets.MakeButton(
        header.GetGameObject(), "Close",
        {RIGHT, RIGHT, {-Layout::EDGE, 0.0f}, {Layout::CLOSE_SIZE, Layout::CLOSE_SIZE}}, "",
        widgets.Style().window);
    // The picture goes on the button's "Face" child, which MakeButton has to provide, at 0.7 of
    // the button's size to leave a rim.
    _kit.Picture(
        *close->GetGameObject().FindChild("Face"), "Icon",
        {CENTRE, CENTRE, {0.0f, 0.0f}, {Layout::CLOSE_SIZE * 0.7f, Layout::CLOSE_SIZE * 0.7f}},
        Art::SpriteNames::CLOSE);
    return header.GetRectTransform();
}

void InterfaceBuilder::BuildBar(Interface& ui) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Core::MainInstaller& services = _kit.Services();
    Engine::UI::RectTransform& bar = widgets.Element(*ui.main, "Bar", {});
    bar.SetAnchorMin(BOTTOM_LEFT);
    bar.SetAnchorMax(BOTTOM_RIGHT);
    bar.SetPivot(BOTTOM);
    bar.SetSizeDelta({0.0f, Layout::BAR_HEIGHT});
    Engine::UI::Image& back =
        widgets.Panel(bar.GetGameObject(), "Back", {}, widgets.Style().window, true);
    back.GetRectTransform().Stretch();
    // The extra height is split evenly above and below, and the shift down by half cancels the
    // upper part. An underhang of 100 would add 50 at each end and then move by 50: the top edge
    // stays put and the bottom reaches 100 lower.
    back.GetRectTransform().SetSizeDelta({0.0f, BAR_UNDERHANG});
    back.GetRectTransform().SetAnchoredPosition({0.0f, -BAR_UNDERHANG / 2.0f});

    const float slots = static_cast<float>(Views::ALL_PANELS.size());
    for (Views::PanelType type : Views::ALL_PANELS) {
        const int index = static_cast<int>(type);
        // The middle of the button's share of the bar as a fraction of its width: with five panels
        // they stand at 0.1, 0.3, 0.5, 0.7 and 0.9, whatever the screen's width.
        const Engine::Vector2 slot{(static_cast<float>(index) + 0.5f) / slots, 0.5f};
        Engine::UI::Button& button = widgets.MakeButton(
            bar.GetGameObject(), Views::PanelObjectName(type),
            {slot, CENTRE, {0.0f, 0.0f}, {Layout::BAR_BUTTON_WIDTH, Layout::BAR_BUTTON_HEIGHT}},
            Views::PanelTitle(type), widgets.Style().card);
        Engine::GameObject& face = *button.GetGameObject().FindChild("Face");
        Engine::UI::Text& caption = *face.FindChild("Label")->GetComponent<Engine::UI::Text>();
        caption.SetFontSize(Layout::BAR_CAPTION_SIZE);
        // A title too long for the button may shrink to 0.7 of the caption size.
        caption.SetAutoSizeMin(Layout::BAR_CAPTION_SIZE * 0.7f);
        // The caption is moved to the foot of the face, leaving the space above it for the icon,
        // which hangs from the top edge.
        caption.GetRectTransform().Place(
            BOTTOM, BOTTOM, {0.0f, Layout::GAP / 2.0f},
            {Layout::BAR_BUTTON_WIDTH - Layout::GAP, Layout::BAR_CAPTION_SIZE * 1.4f});
        Engine::UI::Image& icon = _kit.Picture(
            face, "Icon",
            {TOP, TOP, {0.0f, -Layout::GAP / 2.0f}, {Layout::BAR_ICON_SIZE, Layout::BAR_ICON_SIZE}},
            TAB_ICONS[index]);
        auto& panelButton =
            button.GetGameObject().AddComponent<Views::MainPanelButton>(type, icon, button);
        panelButton.Init(services.UI(), services.Abilities(), services.Tutorial());
        // Stored by panel type, so a caller can find a button by its PanelType value.
        ui.barButtons[static_cast<std::size_t>(index)] = &panelButton;
    }
}

// Fills in the window pointers that Build passes on to the views container. The windows become
// children of ui.windows in this order, which is also their drawing order, while the task button
// and the gear go to their own holders behind the panel. Those three holders must therefore exist
// before the call.
void InterfaceBuilder::BuildWindows(Interface& ui, Views::MainViewsContainer::Parts& views) const {
    views.abilityWindow = &AbilityWindowBuilder(_kit).Build(*ui.windows);
    views.recipesWindow = &RecipesWindowBuilder(_kit).Build(*ui.windows);
    views.taskWindow = &TaskWindowBuilder(_kit).Build(*ui.windows);
    ui.taskButtonView = &TaskWindowBuilder(_kit).BuildButton(*ui.taskButton);
    views.soundsWindow = &SoundsWindowBuilder(_kit).Build(*ui.windows);
    SoundsWindowBuilder(_kit).BuildGear(*ui.settings);
    views.awayWindow = &AwayWindowBuilder(_kit).Build(*ui.windows);
}

}  // namespace Scene
