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
    static constexpr float UPGRADES_TOP = 548.0f;
    static constexpr Engine::Vector2 UPGRADE_ROW_SIZE{1000.0f, 160.0f};
    static constexpr float UPGRADE_ROW_SPACING = 14.0f;
    static constexpr float UPGRADE_NAME_SIZE = 44.0f;
    static constexpr float UPGRADE_TEXT_SIZE = 40.0f;
    static constexpr Engine::Vector2 UPGRADE_BUTTON_SIZE{270.0f, 120.0f};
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
