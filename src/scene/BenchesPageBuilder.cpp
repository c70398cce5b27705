// BenchesPageBuilder: the benches page of the data panel.
#include "scene/BenchesPageBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/MainInstaller.h"
#include "core/StartGameService.h"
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
#include "ui/BenchTypeView.h"
#include "ui/BenchesPanelView.h"
#include "ui/DataPanelView.h"
#include "ui/InterfaceColors.h"
#include "ui/PanelType.h"
#include "ui/RecipeBlockView.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace Layout = InterfaceLayout;

namespace {

using Align = Engine::UI::Text::HorizontalAlignment;

}  // namespace

// The kit is held by reference, so it must outlive the builder. No button listener captures the
// builder itself, so it can go once Build has returned.
BenchesPageBuilder::BenchesPageBuilder(InterfaceKit& kit) : _kit(kit) {}

// Both tabs show their benches through this one set of cards, so the larger of the two counts
// decides how many are made.
std::size_t BenchesPageBuilder::CardCount() {
    return static_cast<std::size_t>(std::max(Core::StartGameService::WORKSHOP_BENCHES,
                                             Core::StartGameService::RECYCLING_BENCHES));
}

// Works from the outside in: page, tabs, scroll view, hidden cards, then the panel view that gets
// pointers to them all. Services and tab listeners come last because they need the finished view.
Engine::GameObject& BenchesPageBuilder::Build(Engine::GameObject& content) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    Engine::GameObject& page = _kit.Page(content, Views::PanelType::Benches);

    Engine::GameObject& tabs =
        widgets
            .Element(
                page, "Tabs",
                {TOP, TOP, {0.0f, -Layout::TAB_TOP}, {2.0f * TAB_SIZE.x + TAB_GAP, TAB_SIZE.y}})
            .GetGameObject();
    // Half the distance between the tabs' centres: (400 + 24) / 2 = 212. The tabs then span -412
    // to -12 and 12 to 412, which fills the holder's width of 824.
    const float tabX = (TAB_SIZE.x + TAB_GAP) * 0.5f;
    Views::BenchTypeView& workshop = Tab(tabs, "Workshop", -tabX, 0);
    Views::BenchTypeView& recycling = Tab(tabs, "Recycling", tabX, 1);

    // What remains of the page below the tabs, less 12 units at its foot. The same height is
    // passed twice below, as the view's size and as the content's starting height.
    const float viewHeight =
        Views::DataPanelView::BENCHES_CONTENT_HEIGHT - Layout::UNDER_TABS - CARDS_BOTTOM;
    Engine::UI::ScrollRect& scroll =
        widgets.ScrollView(page, "Cards",
                           {TOP,
                            TOP,
                            {0.0f, -Layout::UNDER_TABS},
                            {Views::BenchesPanelView::CONTENT_WIDTH, viewHeight}},
                           viewHeight);
    Engine::UI::RectTransform& holder = *scroll.Content();
    auto& grid = holder.GetGameObject().AddComponent<Engine::UI::GridLayoutGroup>();
    grid.SetCellSize(CARD_SIZE);
    grid.SetSpacing(CARD_SPACING);
    // Two cards of 510 and the gap of 20 take 1040 units, which leaves 20 at each side of the 1080
    // page. A wider card or a third column would not fit.
    grid.SetColumnCount(2);
    grid.SetPadding({CARDS_PADDING, CARDS_PADDING, 0.0f, 0.0f});

    Views::BenchesPanelView::Parts parts;
    for (std::size_t i = 0; i < CardCount(); ++i) {
        parts.views.push_back(&Card(holder.GetGameObject(), i));
    }
    parts.rect = &holder;
    parts.workshopTab = &workshop;
    parts.recyclingTab = &recycling;
    // The parts are moved into the view here, so the card list must not be read from them
    // afterwards; the loop below takes it from the view.
    auto& view = page.AddComponent<Views::BenchesPanelView>(std::move(parts));
    Core::MainInstaller& services = _kit.Services();
    for (Views::BenchView* card : view.Views()) {
        card->Init(services.Recipes(), services.UI(), services.Settings(), services.Pocket());
    }
    // Runs after the loop above, so every card already has its services when the panel view gets
    // its own.
    view.Init(services.Saves(), services.Recipes(), services.Tutorial(), _kit.Log());
    // The tab pointer is captured by value because the loop variable is gone when a tap arrives.
    // The view is a component on the page, so a reference to it stays good as long as the page
    // does.
    for (Views::BenchTypeView* tab : {&workshop, &recycling}) {
        tab->GetGameObject().GetComponent<Engine::UI::Button>()->OnClick.AddListener(
            [&view, tab] { view.OnTabSelected(*tab); });
    }
    return page;
}

Views::BenchTypeView& BenchesPageBuilder::Tab(Engine::GameObject& tabs, const char* name, float x,
                                              int benchType) const {
    // TabButton returns the "Selected" mark, not the button. The view goes on the mark's parent,
    // where Build later looks for the Button component.
    Engine::GameObject& mark = _kit.TabButton(tabs, name, {CENTRE, CENTRE, {x, 0.0f}, TAB_SIZE},
                                              Layout::TAB_TEXT_SIZE, TAB_MARK_SIZE);
    // The cast is unchecked, so the 0 and 1 passed by Build must match the enumerators for
    // workshop and recycling.
    return mark.Parent()->AddComponent<Views::BenchTypeView>(
        static_cast<Views::BenchType>(benchType), mark);
}

// Makes one hidden card and wires its four buttons. The index only goes into the object's name;
// the position is left empty because the holder's grid places the cards.
Views::BenchView& BenchesPageBuilder::Card(Engine::GameObject& holder, std::size_t index) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    Engine::GameObject& card = widgets
                                   .Panel(holder, "Card " + std::to_string(index),
                                          {TOP_LEFT, TOP_LEFT, {}, CARD_SIZE}, style.card)
                                   .GetGameObject();
    const float inner = CARD_SIZE.x - 2.0f * CARD_INSET;
    Views::BenchView::Parts parts;
    parts.currentRecipeNameLabel =
        &widgets.Label(card, "Name", {TOP, TOP, {0.0f, -NAME_TOP}, {inner, NAME_HEIGHT}}, "",
                       NAME_TEXT_SIZE, Align::Center);
    parts.currentRecipeNameLabel->SetBold(true);
    parts.recipeBlockView = &RecipeStripBuilder(_kit).Build(card, STRIP_TOP);
    // Starts level with the name and reaches past the strip, so the hint is centred over the area
    // both would fill. The view gets the whole object, not just the text.
    parts.noRecipe =
        &widgets
             .Label(card, "No Recipe",
                    {TOP, TOP, {0.0f, -NAME_TOP}, {inner, STRIP_TOP + RecipeStripBuilder::SIZE.y}},
                    "No recipe: tap Recipes", HINT_TEXT_SIZE, Align::Center, style.mutedText)
             .GetGameObject();
    parts.progressFill = &widgets.ProgressBar(
        card, "Progress", {TOP_LEFT, TOP_LEFT, {CARD_INSET, -PROGRESS_TOP}, PROGRESS_SIZE}, 0.0f,
        style.confirm);
    // The label starts at 20 + 340 + 20 = 380 and gets 510 - 20 - 380 = 110 units, up to the
    // card's right inset.
    const float percentX = CARD_INSET * 2.0f + PROGRESS_SIZE.x;
    // The label is 16 units taller than the bar, so it starts 8 higher, at 212 instead of 220.
    // Both are then centred 238 below the card's top.
    parts.progressLabel =
        &widgets.Label(card, "Percent",
                       {TOP_LEFT,
                        TOP_LEFT,
                        {percentX, -PROGRESS_TOP + (PERCENT_HEIGHT - PROGRESS_SIZE.y) * 0.5f},
                        {CARD_SIZE.x - CARD_INSET - percentX, PERCENT_HEIGHT}},
                       "", PERCENT_TEXT_SIZE, Align::Right);
    parts.progressLabel->SetBold(true);

    // The step between the left edges of three buttons: (470 - 146) / 2 = 162. They start at 20,
    // 182 and 344, with gaps of 16, and the last ends at 490, on the right inset.
    const float step = (inner - BUTTON_SIZE.x) * 0.5f;
    // The explicit reference return matters: a plain deduced return would yield a copy, not the
    // button on the card.
    auto button = [&](const char* name, int column, const Engine::Color& color) -> auto& {
        const float x = CARD_INSET + static_cast<float>(column) * step;
        Engine::UI::Button& made = widgets.MakeButton(
            card, name, {TOP_LEFT, TOP_LEFT, {x, -BUTTONS_TOP}, BUTTON_SIZE}, name, color);
        // Relies on MakeButton naming the caption "Face/Label"; the result is used without a null
        // check.
        made.GetGameObject()
            .FindChild("Face/Label")
            ->GetComponent<Engine::UI::Text>()
            ->SetFontSize(BUTTON_TEXT_SIZE);
        return made;
    };
    Engine::UI::Button& startStop = button("Start Stop", 0, style.primary);
    Engine::UI::Button& remove = button("Remove", 1, style.warning);
    Engine::UI::Button& recipes = button("Recipes", 2, style.window);
    parts.stopStartButton = &startStop.GetGameObject();
    parts.stopStartLabel =
        startStop.GetGameObject().FindChild("Face/Label")->GetComponent<Engine::UI::Text>();
    parts.removeButton = &remove.GetGameObject();
    // Built after the card's other controls so that it lies over them, and before the view is
    // added because it fills more of the parts.
    Engine::UI::Button& unlock = Offer(card, parts);

    auto& view = card.AddComponent<Views::BenchView>(parts, _kit.Sprites());
    startStop.OnClick.AddListener([&view] { view.OnStopStartButtonClick(); });
    remove.OnClick.AddListener([&view] { view.FreeRecipe(); });
    recipes.OnClick.AddListener([&view] { view.OnRecipeButtonClicked(); });
    unlock.OnClick.AddListener([&view] { view.OnRecipeBuyClicked(); });
    card.SetActive(false);
    return view;
}

// Fills the offer's four entries in the parts: icon, recipe name, price label and the offer object
// itself. Only the button is returned, since its listener needs the view that Card has yet to add.
Engine::UI::Button& BenchesPageBuilder::Offer(Engine::GameObject& card,
                                              Views::BenchView::Parts& parts) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    // Opaque and taking taps, so the card's own controls under it cannot be reached.
    Engine::GameObject& offer =
        widgets.Panel(card, "Offer", {CENTRE, CENTRE, {0.0f, 0.0f}, CARD_SIZE}, style.card)
            .GetGameObject();
    const float inner = CARD_SIZE.x - 2.0f * CARD_INSET;
    widgets.Label(offer, "Caption", {TOP, TOP, {0.0f, -NAME_TOP}, {inner, NAME_HEIGHT}},
                  "New recipe", HINT_TEXT_SIZE, Align::Center, style.mutedText);
    parts.recipeImage = &_kit.SwappableImage(
        offer, "Icon",
        {TOP_LEFT, TOP_LEFT, {CARD_INSET, -STRIP_TOP}, {OFFER_ICON_SIZE, OFFER_ICON_SIZE}});
    // The name starts at 20 + 150 + 20 = 190 and is 300 wide. A long name may shrink from 40 to 24
    // before it runs out of room.
    const float nameX = CARD_INSET * 2.0f + OFFER_ICON_SIZE;
    parts.buyRecipeNameLabel = &widgets.Label(offer, "Name",
                                              {TOP_LEFT,
                                               TOP_LEFT,
                                               {nameX, -STRIP_TOP},
                                               {CARD_SIZE.x - nameX - CARD_INSET, OFFER_ICON_SIZE}},
                                              "", OFFER_TEXT_SIZE);
    parts.buyRecipeNameLabel->SetBold(true);
    parts.buyRecipeNameLabel->SetAutoSizeMin(OFFER_TEXT_SIZE * 0.6f);
    Engine::UI::Button& unlock = widgets.MakeButton(
        offer, "Unlock", {BOTTOM, BOTTOM, {0.0f, CARD_INSET}, UNLOCK_SIZE}, "", style.confirm);
    // The button's own caption is left empty; the price is a separate label on the face, in the
    // price colour.
    Engine::GameObject& face = *unlock.GetGameObject().FindChild("Face");
    parts.priceLabel =
        &widgets.Label(face, "Price", {CENTRE, CENTRE, {0.0f, 0.0f}, UNLOCK_SIZE}, "",
                       style.buttonTextSize, Align::Center, Views::InterfaceColors::PRICE);
    parts.priceLabel->SetBold(true);
    parts.blockingRecipeGO = &offer;
    offer.SetActive(false);
    return unlock;
}

}  // namespace Scene
