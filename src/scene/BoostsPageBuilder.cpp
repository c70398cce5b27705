// BoostsPageBuilder: the boosts page of the data panel, the choose-a-planet banner and the
// boost timers.
#include "scene/BoostsPageBuilder.h"

#include <string>
#include <vector>

#include "art/SpriteNames.h"
#include "core/MainInstaller.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/InterfaceKit.h"
#include "scene/InterfaceLayout.h"
#include "settings/SettingsService.h"
#include "ui/BoostPanel.h"
#include "ui/BoostTypeView.h"
#include "ui/BoosterWidget.h"
#include "ui/ChoosePlanetBoost.h"
#include "ui/InterfaceColors.h"
#include "ui/PanelType.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

using Align = Engine::UI::Text::HorizontalAlignment;
using Settings::BoostType;

// A running boost's card lies dimmed under its cover.
constexpr Engine::Color COVER{0.02f, 0.03f, 0.09f, 0.72f};

// Top to bottom order of the cards. Row numbers count the cards actually made, so a boost without
// a record leaves no gap.
const BoostType CARD_ORDER[] = {BoostType::MiningSpeedBoost, BoostType::PlanetBoost,
                                BoostType::CraftBoost, BoostType::SoftBoost};
// The boosts that get a timer; the soft boost has none. BuildTimers spaces its column for exactly
// three entries, so a change in length needs a new divisor there.
const BoostType TIMED[] = {BoostType::MiningSpeedBoost, BoostType::PlanetBoost,
                           BoostType::CraftBoost};

}  // namespace

// The kit is kept by reference and must outlive the builder. The listeners capture views, never
// the builder.
BoostsPageBuilder::BoostsPageBuilder(InterfaceKit& kit) : _kit(kit) {}

// Must run before BuildChoosePlanet, which takes the returned page and binds the planet card's
// button. That button has no listener until then.
BoostsPageBuilder::Page BoostsPageBuilder::Build(Engine::GameObject& content) const {
    Core::MainInstaller& services = _kit.Services();
    Page page;
    page.root = &_kit.Page(content, Views::PanelType::Boosters);
    std::vector<Views::BoostTypeView*> cards;
    for (BoostType type : CARD_ORDER) {
        const Settings::SingleBoost* record = services.Settings().BoostsSettings().GetBoost(type);
        if (record == nullptr) {
            continue;  // the soft boost may be left out of the configuration
        }
        // Card sets this through its reference parameter, so it is valid in the branches below.
        Engine::UI::Button* buy = nullptr;
        // The index is the number of cards so far, not the place in CARD_ORDER. Were the second
        // boost missing, the third would become "Row 1" and move up.
        Views::BoostTypeView& card = Card(*page.root, static_cast<int>(cards.size()), *record, buy);
        card.Init(services.Settings(), services.Pocket(), services.Boosts(), services.Sound(),
                  services.Clock());
        if (type == BoostType::PlanetBoost) {
            page.choosePlanetButton = buy;  // BuildChoosePlanet binds it
        } else {
            // The capture refers to the component, not to the loop's local name, so it stays good
            // after the loop as long as the card exists.
            buy->OnClick.AddListener([&card] { card.OnButtonClicked(); });
        }
        cards.push_back(&card);
    }
    // The list is moved into the panel, so this comes after the loop has added its last card.
    page.panel = &page.root->AddComponent<Views::BoostPanel>(std::move(cards));
    return page;
}

// Returns the view and hands the Buy button back through the last parameter, leaving the caller to
// choose what a tap does.
Views::BoostTypeView& BoostsPageBuilder::Card(Engine::GameObject& page, int index,
                                              const Settings::SingleBoost& record,
                                              Engine::UI::Button*& buy) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    // Each card starts 268 below the one before: index 3 gives 24 + 3 * 268 = 828, and that card
    // ends at 1078, inside the page's 1100.
    const float top = MARGIN + static_cast<float>(index) * (CARD_SIZE.y + CARD_SPACING);
    Engine::GameObject& card =
        widgets.Element(page, "Row " + std::to_string(index), {TOP, TOP, {0.0f, -top}, CARD_SIZE})
            .GetGameObject();
    const Engine::UI::Placement whole{CENTRE, CENTRE, {0.0f, 0.0f}, CARD_SIZE};
    // The back is left out of hit testing, so it takes no taps itself. The cover further down
    // keeps the default.
    widgets.Panel(card, "Back", whole, style.card).SetRaycastTarget(false);

    Views::BoostTypeView::Parts parts;
    parts.boostType = record.BoostType;
    parts.image = &_kit.Picture(
        card, "Icon", {LEFT, LEFT, {CARD_PADDING, 0.0f}, {CARD_ICON_SIZE, CARD_ICON_SIZE}},
        record.Sprite);
    const float textX = CARD_PADDING * 2.0f + CARD_ICON_SIZE;
    // The text starts at 2 * 28 + 176 = 232 and is 1032 - 232 - 230 - 56 = 514 wide. It ends at
    // 746, which leaves 28 before the Buy button at 774.
    const float textWidth = CARD_SIZE.x - textX - BUY_SIZE.x - CARD_PADDING * 2.0f;
    parts.nameText = &widgets.Label(
        card, "Name", {TOP_LEFT, TOP_LEFT, {textX, -CARD_PADDING}, {textWidth, NAME_SIZE * 1.3f}},
        "", NAME_SIZE);
    parts.nameText->SetBold(true);
    parts.nameText->SetAutoSizeMin(NAME_SIZE * 0.7f);
    // 28 + 75 = 103, ten units below the name's box, which ends at 93. The description then has
    // 250 - 103 - 28 = 119 units of height to wrap in.
    const float descriptionTop = CARD_PADDING + NAME_SIZE * 1.5f;
    parts.descriptionText =
        &widgets.Label(card, "Description",
                       {TOP_LEFT,
                        TOP_LEFT,
                        {textX, -descriptionTop},
                        {textWidth, CARD_SIZE.y - descriptionTop - CARD_PADDING}},
                       "", DESCRIPTION_SIZE, Align::Left, style.mutedText);
    parts.descriptionText->SetWrap(true);
    parts.descriptionText->SetAlignment(Align::Left, Engine::UI::Text::VerticalAlignment::Top);

    buy = &widgets.MakeButton(card, "Buy", {RIGHT, RIGHT, {-CARD_PADDING, 0.0f}, BUY_SIZE}, "",
                              style.primary);
    // The price hangs from the button's face, and the button's own caption stays empty so the two
    // do not overlap.
    parts.priceText = &widgets.Label(
        *buy->GetGameObject().FindChild("Face"), "Price", {CENTRE, CENTRE, {0.0f, 0.0f}, BUY_SIZE},
        "", style.buttonTextSize, Align::Center, Views::InterfaceColors::PRICE);
    parts.priceText->SetBold(true);

    // The planet boost's card stays open while its boost runs: it moves the boost.
    if (record.BoostType != BoostType::PlanetBoost) {
        // Added after the Buy button so that it lies over it. It starts hidden, and the view gets
        // it as inactiveButton; for the planet boost that entry keeps its default.
        Engine::GameObject& cover = widgets.Panel(card, "Running", whole, COVER).GetGameObject();
        // Over the buy button, hiding its price: the boost is not for sale while it runs.
        Engine::GameObject& badge =
            widgets
                .Panel(cover, "Badge", {RIGHT, RIGHT, {-CARD_PADDING, 0.0f}, BUY_SIZE}, style.inset)
                .GetGameObject();
        widgets
            .Label(badge, "Label", {CENTRE, CENTRE, {0.0f, 0.0f}, BUY_SIZE}, "Running",
                   RUNNING_SIZE, Align::Center, style.confirm)
            .SetBold(true);
        cover.SetActive(false);
        parts.inactiveButton = &cover;
    }
    return card.AddComponent<Views::BoostTypeView>(parts);
}

// Builds the banner under the holder but puts the component on the holder itself. The page must
// come from Build, whose planet card opens the banner.
Views::ChoosePlanetBoost& BoostsPageBuilder::BuildChoosePlanet(Engine::GameObject& holder,
                                                               const Page& page) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    Core::MainInstaller& services = _kit.Services();
    const Engine::UI::Placement& place = InterfaceLayout::CHOOSE_PLANET_BANNER;
    Engine::Color back = style.window;
    back.a = 1.0f;  // the world does not show through the hint
    Engine::GameObject& banner = widgets.Panel(holder, "Banner", place, back, true).GetGameObject();
    const Settings::SingleBoost* record =
        services.Settings().BoostsSettings().GetBoost(BoostType::PlanetBoost);
    // Without a planet record the banner only lacks its picture; the hint keeps the same place.
    if (record != nullptr) {
        _kit.Picture(banner, "Icon",
                     {LEFT, LEFT, {BANNER_PADDING, 0.0f}, {BANNER_ICON_SIZE, BANNER_ICON_SIZE}},
                     record->Sprite);
    }
    // The hint starts at 2 * 20 + 96 = 136. On a banner 530 wide it gets 530 - 136 - 96 - 40 = 258
    // units and ends 20 short of the close button.
    const float hintX = BANNER_PADDING * 2.0f + BANNER_ICON_SIZE;
    Engine::UI::Text& hint =
        widgets.Label(banner, "Hint",
                      {LEFT,
                       LEFT,
                       {hintX, 0.0f},
                       {place.size.x - hintX - BANNER_CLOSE_SIZE - BANNER_PADDING * 2.0f,
                        place.size.y - BANNER_PADDING}},
                      "Tap a planet to boost it", HINT_SIZE);
    hint.SetWrap(true);
    Engine::UI::Button& close = widgets.MakeButton(
        banner, "Close",
        {RIGHT, RIGHT, {-BANNER_PADDING, 0.0f}, {BANNER_CLOSE_SIZE, BANNER_CLOSE_SIZE}}, "",
        style.card);
    _kit.Picture(
        *close.GetGameObject().FindChild("Face"), "Icon",
        {CENTRE, CENTRE, {0.0f, 0.0f}, {BANNER_CLOSE_SIZE * 0.7f, BANNER_CLOSE_SIZE * 0.7f}},
        Art::SpriteNames::CLOSE);

    auto& choosePlanet = holder.AddComponent<Views::ChoosePlanetBoost>();
    choosePlanet.Init(services.Boosts(), services.UI(), services.Pocket(), services.Settings(),
                      services.Sound());
    close.OnClick.AddListener([&choosePlanet] { choosePlanet.OnCloseClicked(); });
    // Null when the planet boost has no record and so no card. Otherwise the card's button keeps a
    // reference to a component on this holder, so the holder must exist for as long as the button
    // can be tapped.
    if (page.choosePlanetButton != nullptr) {
        page.choosePlanetButton->OnClick.AddListener(
            [&choosePlanet] { choosePlanet.ShowChoosePlanet(); });
    }
    return choosePlanet;
}

// Makes a slot for each timed boost, even one without a record. Each widget gets its boost type
// through its parts and reads from the boosts service.
void BoostsPageBuilder::BuildTimers(Engine::GameObject& holder) const {
    Engine::UI::Widgets& widgets = _kit.Widgets();
    const Engine::UI::WidgetStyle& style = widgets.Style();
    const Settings::BoostsSettings& boosts = _kit.Services().Settings().BoostsSettings();
    const Engine::UI::Placement& column = InterfaceLayout::BOOST_TIMERS;
    // The distance between the tops of neighbouring timers: three timers have two steps between
    // them. With timers of 96 and gaps of 24 it is 120, so they sit 0, 120 and 240 below the
    // column's top.
    const float step = (column.size.y - TIMER_SIZE) / 2.0f;  // three timers fill the column
    float y = column.position.y;
    for (BoostType type : TIMED) {
        Engine::GameObject& slot =
            widgets
                .Element(holder, std::string(Settings::ToName(type)),
                         {TOP_RIGHT, TOP_RIGHT, {column.position.x, y}, {TIMER_SIZE, TIMER_SIZE}})
                .GetGameObject();
        y -= step;
        Engine::GameObject& icon =
            widgets.Element(slot, "Icon", {CENTRE, CENTRE, {0.0f, 0.0f}, {TIMER_SIZE, TIMER_SIZE}})
                .GetGameObject();
        Views::BoosterWidget::Parts parts;
        parts.boostType = type;
        parts.icon = &icon;
        parts.image = &widgets.RadialTimer(icon, "Timer",
                                           {CENTRE, CENTRE, {0.0f, 0.0f}, {TIMER_SIZE, TIMER_SIZE}},
                                           0.0f, style.confirm);
        // Without a record the ring is still made, just with no picture in it. The picture is 96 *
        // 0.62, about 60 units, so the ring shows around it.
        if (const Settings::SingleBoost* record = boosts.GetBoost(type)) {
            const float size = TIMER_SIZE * TIMER_ICON_SCALE;
            _kit.Picture(icon, "Picture", {CENTRE, CENTRE, {0.0f, 0.0f}, {size, size}},
                         record->Sprite);
        }
        // Only the icon is hidden. The slot that carries the widget stays active, and the widget
        // holds the icon in its parts.
        icon.SetActive(false);
        slot.AddComponent<Views::BoosterWidget>(parts).Init(_kit.Services().Boosts());
    }
}

}  // namespace Scene
