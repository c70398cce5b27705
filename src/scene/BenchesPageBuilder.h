// Builds the benches page (titled "Recycling"): the workshop and recycling benches as cards
// in two columns. The page is one of the data panel's, shown alone under the header when its
// bar button (or another part of the game) opens it; its components get their services here,
// before the scene wakes.
//
//   UI/Main/Panel/Content/Benches                   BenchesPanelView
//   .../Benches/Tabs/Workshop|Recycling             BenchTypeView buttons; "Selected" mark
//   .../Benches/Cards                               the scroll view of the cards
//   .../Benches/Cards/Content/Card N                BenchView: Name, Strip (RecipeStripBuilder),
//                                                   No Recipe, Progress (Fill), Percent,
//                                                   Start Stop, Remove, Recipes
//   .../Card N/Offer                                the unlock offer: Caption, Icon, Name,
//                                                   Unlock (Face/Price)
#pragma once

#include <cstddef>

#include "engine/Vector2.h"
#include "scene/InterfaceLayout.h"
#include "ui/BenchView.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}
namespace Views {
class BenchTypeView;
}

namespace Scene {

class InterfaceKit;

class BenchesPageBuilder {
public:
    // Canvas units, from the page's top (1080 × 900).
    static constexpr Engine::Vector2 TAB_SIZE{400.0f, InterfaceLayout::TAB_HEIGHT};
    static constexpr float TAB_GAP = 24.0f;
    static constexpr Engine::Vector2 TAB_MARK_SIZE{240.0f, InterfaceLayout::TAB_MARK_HEIGHT};
    static constexpr float CARDS_BOTTOM = 12.0f;  // the cards' view from the page's foot
    // Two columns of cards with a gap between them and at the sides.
    static constexpr Engine::Vector2 CARD_SIZE{510.0f, 374.0f};
    static constexpr Engine::Vector2 CARD_SPACING{20.0f, 20.0f};
    static constexpr float CARDS_PADDING = 20.0f;
    static constexpr float CARD_INSET = 20.0f;  // the card's contents from its sides
    static constexpr float NAME_TOP = 12.0f;
    static constexpr float NAME_HEIGHT = 56.0f;
    static constexpr float NAME_TEXT_SIZE = 40.0f;
    static constexpr float STRIP_TOP = 76.0f;
    static constexpr float PROGRESS_TOP = 220.0f;
    static constexpr Engine::Vector2 PROGRESS_SIZE{340.0f, 36.0f};
    static constexpr float PERCENT_TEXT_SIZE = 36.0f;
    static constexpr float PERCENT_HEIGHT = 52.0f;  // centred on the bar beside it
    static constexpr float BUTTONS_TOP = 280.0f;
    static constexpr Engine::Vector2 BUTTON_SIZE{146.0f, 76.0f};
    static constexpr float BUTTON_TEXT_SIZE = 32.0f;
    static constexpr float HINT_TEXT_SIZE = 36.0f;
    static constexpr float OFFER_ICON_SIZE = 150.0f;
    static constexpr float OFFER_TEXT_SIZE = 40.0f;
    static constexpr Engine::Vector2 UNLOCK_SIZE{300.0f, 96.0f};

    explicit BenchesPageBuilder(InterfaceKit& kit);

    // The page under the panel's `content`.
    Engine::GameObject& Build(Engine::GameObject& content) const;

    // Enough cards for the kind that has most benches.
    static std::size_t CardCount();

private:
    Views::BenchTypeView& Tab(Engine::GameObject& tabs, const char* name, float x,
                              int benchType) const;
    Views::BenchView& Card(Engine::GameObject& holder, std::size_t index) const;
    // The unlock offer over the card; returns its unlock button.
    Engine::UI::Button& Offer(Engine::GameObject& card, Views::BenchView::Parts& parts) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
