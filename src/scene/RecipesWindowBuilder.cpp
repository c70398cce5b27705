// RecipesWindowBuilder: the recipes window in its frame.
#include "scene/RecipesWindowBuilder.h"

#include <algorithm>
#include <string>

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "scene/RecipeStripBuilder.h"
#include "scene/WindowFrameBuilder.h"
#include "settings/SettingsService.h"
#include "ui/InterfaceColors.h"
#include "ui/RecipeDescriptionView.h"
#include "ui/RecipesWindowView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

using Align = Engine::UI::Text::HorizontalAlignment;

}  // namespace

// Prepares the window once with a fixed set of entry cards in a two-column scrolling grid.
// EntryCount sets how many cards are needed, Entry makes each with both an unlocked and a locked
// face, and Build gives them their services before handing the list to the window view. The cards
// start inactive, so the window shows none until they are switched on.
RecipesWindowBuilder::RecipesWindowBuilder(InterfaceKit& kit) : _kit(kit) {}

// The larger of the two benches' lists, not their sum, so the cards suffice for either bench but
// not for both at once. Lists of 5 and 8 recipes give 8 cards; two empty lists give none.
std::size_t RecipesWindowBuilder::EntryCount() const {
    const Settings::RecipeList& recipes = _kit.Services().Settings().Recipes();
    return std::max(recipes.SortedFirstBenchRecipes().size(),
                    recipes.SortedSecondBenchRecipes().size());
}

// Works from the outside in: frame, scroll view, grid, entries, then the view that drives them.
// The frame builder can be a temporary because the Frame it returns only points to scene objects.
Views::RecipesWindowView& RecipesWindowBuilder::Build(Engine::GameObject& windows) const {
    const WindowFrameBuilder::Frame frame =
        WindowFrameBuilder(_kit).Build(windows, "Recipes", "Recipes", BODY_SIZE);
    const Engine::Vector2 area =
        frame.content->GetComponent<Engine::UI::RectTransform>()->SizeDelta();
    // The scroll view takes the size of the frame's content area. Its content starts at the same
    // height, so at first there is nothing to scroll.
    Engine::UI::ScrollRect& scroll = _kit.Widgets().ScrollView(
        *frame.content, "Entries", {TOP, TOP, {0.0f, 0.0f}, area}, area.y);
    Engine::UI::RectTransform& holder = *scroll.Content();
    // The grid sits on the scroll content and positions its direct children, so each card must be
    // a child of this object.
    auto& grid = holder.GetGameObject().AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetCellSize(ENTRY_SIZE);
    grid.SetSpacing(ENTRY_SPACING);
    grid.SetColumnCount(2);

    Views::RecipesWindowView::Parts parts;
    parts.header = frame.title;
    parts.recipesRect = &holder;
    parts.scroll = &scroll;
    for (std::size_t i = 0; i < EntryCount(); ++i) {
        parts.recipeDescriptions.push_back(&Entry(holder.GetGameObject(), i));
    }
    Core::MainInstaller& services = _kit.Services();
    // This must run before the move below, which hands the entry list over to the window view.
    for (Views::RecipeDescriptionView* entry : parts.recipeDescriptions) {
        entry->Init(services.Recipes(), services.Settings(), services.UI(), services.Abilities(),
                    services.Boosts(), services.Pocket());
    }
    auto& view = frame.root->AddComponent<Views::RecipesWindowView>(std::move(parts));
    view.Init(services.Recipes());
    return view;
}

// Builds both faces in full, so a card can change between locked and unlocked without creating
// objects. The view receives every part in its constructor, and the click handler is added after
// it.
Views::RecipeDescriptionView& RecipesWindowBuilder::Entry(Engine::GameObject& holder,
                                                          std::size_t index) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    // The position is left at zero because the grid decides where the card goes.
    Engine::GameObject& entry = widgets
                                    .Panel(holder, "Entry " + std::to_string(index),
                                           {TOP_LEFT, TOP_LEFT, {}, ENTRY_SIZE}, style.card)
                                    .GetGameObject();
    auto& button = entry.AddComponent<Engine::UI::Button>();
    // The panel's own Image serves as the button's graphic, so this expects Panel to have put one
    // on the object.
    button.SetTargetGraphic(entry.GetComponent<Engine::UI::Image>());
    // Both faces use this placement and cover the whole card, so they would overlap if shown
    // together.
    const Engine::UI::Placement whole{CENTRE, CENTRE, {0.0f, 0.0f}, ENTRY_SIZE};
    // Shared by both faces, as is `foot`, so the name and the bottom line keep their place when
    // the card changes face.
    const Engine::UI::Placement name{
        TOP, TOP, {0.0f, -ENTRY_INSET}, {ENTRY_SIZE.x - 2.0f * ENTRY_INSET, NAME_HEIGHT}};
    const Engine::UI::Placement foot{
        BOTTOM, BOTTOM, {0.0f, ENTRY_INSET}, {ENTRY_SIZE.x - 2.0f * ENTRY_INSET, NAME_HEIGHT}};

    Views::RecipeDescriptionView::Parts parts;
    Engine::GameObject& unlocked = widgets.Element(entry, "Unlocked", whole).GetGameObject();
    parts.unlocked = &unlocked;
    parts.unlockedHeader =
        &widgets.Label(unlocked, "Name", name, "", NAME_TEXT_SIZE, Align::Center);
    parts.unlockedHeader->SetBold(true);
    parts.unlockedTime = &widgets.Label(
        unlocked, "Time",
        {TOP, TOP, {0.0f, -TIME_TOP}, {ENTRY_SIZE.x - 2.0f * ENTRY_INSET, NAME_HEIGHT}}, "",
        TIME_TEXT_SIZE, Align::Center, style.mutedText);
    // The strip builder holds only the kit reference, so a temporary will do; the strip belongs to
    // the card.
    parts.unlockedBlock = &RecipeStripBuilder(_kit).Build(unlocked, STRIP_TOP);
    // This text is fixed, so the label is not passed to the view. It sits on the unlocked face and
    // is hidden along with it.
    widgets.Label(unlocked, "Hint", foot, "Tap to craft", HINT_TEXT_SIZE, Align::Center,
                  style.mutedText);

    Engine::GameObject& locked = widgets.Element(entry, "Locked", whole).GetGameObject();
    parts.locked = &locked;
    parts.lockedHeader = &widgets.Label(locked, "Name", name, "", NAME_TEXT_SIZE, Align::Center);
    parts.lockedHeader->SetBold(true);
    parts.lockedResourceImage = &_kit.SwappableImage(
        locked, "Icon",
        {TOP, TOP, {0.0f, -TIME_TOP - 20.0f}, {LOCKED_ICON_SIZE, LOCKED_ICON_SIZE}});
    // Moving it right by half the icon's width centres the lock on the icon's right edge, level
    // with its top. It is added after the icon so that it draws over it.
    _kit.Picture(locked, "Lock",
                 {TOP, TOP, {LOCKED_ICON_SIZE * 0.5f, -TIME_TOP - 20.0f}, {LOCK_SIZE, LOCK_SIZE}},
                 Art::SpriteNames::LOCK);
    parts.lockedPrice = &widgets.Label(locked, "Price", foot, "", PRICE_TEXT_SIZE, Align::Center,
                                       Views::InterfaceColors::PRICE);
    parts.lockedPrice->SetBold(true);

    auto& view = entry.AddComponent<Views::RecipeDescriptionView>(parts, _kit.Sprites());
    // The reference is to the component on this same card, not to a local, so it stays valid after
    // the method returns.
    button.OnClick.AddListener([&view] { view.OnButtonClicked(); });
    // There can be more cards than the list on show has recipes; a card left active would take up
    // a grid cell with empty texts.
    entry.SetActive(false);
    return view;
}

}  // namespace Scene
