// Builds the boosts page: a card per boost with its price in "Hard", the choose-a-planet
// banner that the planet boost's card puts up, and the timers of the running boosts under the
// settings gear. The page is one of the data panel's, shown alone under the header when its bar
// button (or the world's boost hotspot) opens it; its components get their services here,
// before the scene wakes.
//
//   UI/Main/Panel/Content/Boosters                   BoostPanel
//   .../Boosters/Row N                               BoostTypeView: Back, Icon, Name,
//                                                    Description, Buy (Face/Price), Running
//   UI/Choose Planet                                 ChoosePlanetBoost (hidden: not choosing)
//   UI/Choose Planet/Banner                          Icon, Hint, Close
//   UI/Boost Timers/<boost type name>                BoosterWidget; Icon (Timer/Fill, Picture)
#pragma once

#include "engine/Vector2.h"
#include "settings/BoostType.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
}
namespace Settings {
struct SingleBoost;
}
namespace Views {
class BoostPanel;
class BoostTypeView;
class ChoosePlanetBoost;
}  // namespace Views

namespace Scene {

class InterfaceKit;

class BoostsPageBuilder {
public:
    // Canvas units, from the page's top (1080 × 1100): four cards of 250 with gaps of 18 under
    // a margin of 24 fill 1078.
    static constexpr float MARGIN = 24.0f;
    static constexpr Engine::Vector2 CARD_SIZE{1032.0f, 250.0f};
    static constexpr float CARD_SPACING = 18.0f;
    static constexpr float CARD_PADDING = 28.0f;  // inside a card, around its parts
    static constexpr float CARD_ICON_SIZE = 176.0f;
    static constexpr float NAME_SIZE = 50.0f;
    static constexpr float DESCRIPTION_SIZE = 34.0f;
    static constexpr Engine::Vector2 BUY_SIZE{230.0f, 130.0f};
    static constexpr float RUNNING_SIZE = 44.0f;
    // The banner (InterfaceLayout::CHOOSE_PLANET_BANNER, 530 × 140).
    static constexpr float BANNER_PADDING = 20.0f;
    static constexpr float BANNER_ICON_SIZE = 96.0f;
    static constexpr float BANNER_CLOSE_SIZE = 96.0f;
    static constexpr float HINT_SIZE = 34.0f;
    // The timers: a column of 96 with gaps of 24 (InterfaceLayout::BOOST_TIMERS).
    static constexpr float TIMER_SIZE = 96.0f;
    static constexpr float TIMER_ICON_SCALE = 0.62f;  // the boost's picture inside the ring

    struct Page {
        Engine::GameObject* root = nullptr;
        Views::BoostPanel* panel = nullptr;
        Engine::UI::Button* choosePlanetButton = nullptr;  // the planet boost card's Buy
    };

    explicit BoostsPageBuilder(InterfaceKit& kit);

    // The page under the panel's `content`.
    Page Build(Engine::GameObject& content) const;
    // The choose-a-planet overlay on its (hidden) holder; the page's planet card enters it.
    Views::ChoosePlanetBoost& BuildChoosePlanet(Engine::GameObject& holder, const Page& page) const;
    // One timer per timed boost in the timers' holder.
    void BuildTimers(Engine::GameObject& holder) const;

private:
    Views::BoostTypeView& Card(Engine::GameObject& page, int index,
                               const Settings::SingleBoost& record, Engine::UI::Button*& buy) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
