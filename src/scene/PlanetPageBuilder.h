// Builds the planet page of the data panel: the planet the player opened, its mined resources
// and its upgrades, with the previous and next buttons that step through the open planets.
// Its components get their services here, before the scene wakes.
//
//   UI/Main/Panel/Content/Planets                      PlanetPanelView
//   .../Planets/Previous, .../Planets/Next             NextPanelButton, through the open planets
//   .../Planets/Hint                                   shown until a planet is on the page
//   .../Planets/Details/Icon                           the planet's picture
//   .../Planets/Details/Resource N                     PlanetStatRowView: Icon, Name, Percent,
//                                                      Rate, Count
//   .../Planets/Details/Upgrade N                      PlanetUpgradeRowView: Name, Level, Value,
//                                                      Gain, Button (Face/Price); N 0 mining rate,
//                                                      1 ship speed, 2 cargo
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class NextPanelButton;
class PlanetPanelView;
class PlanetStatRowView;
class PlanetUpgradeRowView;
}  // namespace Views

namespace Scene {

class InterfaceKit;

class PlanetPageBuilder {
public:
    // Canvas units, from the page's top (1080 × 1100).
    static constexpr Engine::Vector2 STEP_BUTTON_SIZE{120.0f, 120.0f};
    static constexpr float STEP_BUTTON_INSET = 24.0f;  // from the page's top corners
    static constexpr float STEP_ICON_SHARE = 0.7f;     // of the button
    static constexpr float ICON_TOP = 12.0f;
    static constexpr float ICON_SIZE = 220.0f;
    static constexpr float RESOURCES_TOP = 250.0f;
    static constexpr Engine::Vector2 RESOURCE_ROW_SIZE{1000.0f, 84.0f};
    static constexpr float RESOURCE_ROW_SPACING = 10.0f;
    static constexpr float RESOURCE_ICON_SIZE = 64.0f;
    static constexpr float RESOURCE_TEXT_SIZE = 38.0f;
    // A resource row's columns: the icon and the count in from its ends, the name, the share
    // and the rate from its left.
    static constexpr float RESOURCE_INSET = 24.0f;
    static constexpr float RESOURCE_NAME_LEFT = 108.0f;
    static constexpr float RESOURCE_NAME_WIDTH = 380.0f;
    static constexpr float RESOURCE_PERCENT_LEFT = 490.0f;
    static constexpr float RESOURCE_PERCENT_WIDTH = 130.0f;
    static constexpr float RESOURCE_RATE_LEFT = 630.0f;
    static constexpr float RESOURCE_RATE_WIDTH = 200.0f;
    static constexpr float RESOURCE_COUNT_WIDTH = 140.0f;
    static constexpr float UPGRADES_TOP = 548.0f;
    static constexpr Engine::Vector2 UPGRADE_ROW_SIZE{1000.0f, 160.0f};
    static constexpr float UPGRADE_ROW_SPACING = 14.0f;
    static constexpr float UPGRADE_NAME_SIZE = 44.0f;
    static constexpr float UPGRADE_TEXT_SIZE = 40.0f;
    static constexpr Engine::Vector2 UPGRADE_BUTTON_SIZE{270.0f, 120.0f};
    // An upgrade row: the name over a line of level, value and gain, from its top left; the
    // button in from its right end.
    static constexpr float UPGRADE_LEFT = 32.0f;
    static constexpr float UPGRADE_NAME_TOP = 16.0f;
    static constexpr Engine::Vector2 UPGRADE_NAME_AREA{600.0f, 64.0f};
    static constexpr float UPGRADE_LINE_TOP = 86.0f;
    static constexpr float UPGRADE_LINE_HEIGHT = 56.0f;
    static constexpr float UPGRADE_LEVEL_WIDTH = 170.0f;
    static constexpr float UPGRADE_VALUE_LEFT = 210.0f;
    static constexpr float UPGRADE_VALUE_WIDTH = 260.0f;
    static constexpr float UPGRADE_GAIN_LEFT = 476.0f;
    static constexpr float UPGRADE_GAIN_WIDTH = 200.0f;
    static constexpr float UPGRADE_BUTTON_INSET = 24.0f;
    static constexpr Engine::Vector2 HINT_AREA{900.0f, 300.0f};  // in the page's middle
    static constexpr float HINT_TEXT_SIZE = 46.0f;

    struct Page {
        Engine::GameObject* root = nullptr;
        Views::PlanetPanelView* view = nullptr;
        Views::NextPanelButton* previous = nullptr;
        Views::NextPanelButton* next = nullptr;
    };

    explicit PlanetPageBuilder(InterfaceKit& kit);

    Page Build(Engine::GameObject& content) const;

private:
    Views::NextPanelButton& StepButton(Engine::GameObject& page, bool isRight) const;
    Views::PlanetStatRowView& ResourceRow(Engine::GameObject& details, int index) const;
    Views::PlanetUpgradeRowView& UpgradeRow(Engine::GameObject& details, int index) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
