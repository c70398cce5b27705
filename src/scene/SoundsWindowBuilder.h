// Builds the settings window in the shared window frame, and the gear that opens it in the
// overlay's settings holder. The window starts hidden; the interface service shows it and
// closes it with the others. The two credit buttons are a developer's tool: built only with
// --debug, and the window grows to hold them.
//
//   UI/Settings/Gear                                  SettingsButton (Face/Icon: the gear)
//   UI/Windows/Sounds                                 SoundsWindowView; Backdrop, Body
//   UI/Windows/Sounds/Body/Content/Music/Switch       the music switch
//   UI/Windows/Sounds/Body/Content/Sounds/Switch      the interface sounds' switch
//   UI/Windows/Sounds/Body/Content/Add Currency       --debug: 2000000 "Soft" and 200 "Hard"
//   UI/Windows/Sounds/Body/Content/Add Resources      --debug: 1000 of each resource
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class SoundsWindowView;
}

namespace Scene {

class InterfaceKit;

class SoundsWindowBuilder {
public:
    static constexpr float BODY_WIDTH = 900.0f;
    static constexpr float ROW_HEIGHT = 150.0f;  // a switch row: label left, switch right
    static constexpr float ROW_LABEL_SIZE = 48.0f;
    static constexpr Engine::Vector2 SWITCH_SIZE{180.0f, 90.0f};
    static constexpr float TOOLS_CAPTION_HEIGHT = 70.0f;  // "Developer tools" over the buttons
    static constexpr float TOOLS_CAPTION_SIZE = 34.0f;
    static constexpr float CREDIT_BUTTON_HEIGHT = 130.0f;
    static constexpr float CREDIT_LABEL_SIZE = 38.0f;
    static constexpr float GEAR_ICON_SCALE = 0.8f;  // of the gear button's size

    explicit SoundsWindowBuilder(InterfaceKit& kit);

    Views::SoundsWindowView& Build(Engine::GameObject& windows) const;
    // The gear button in the settings holder, opening this window.
    void BuildGear(Engine::GameObject& settingsHolder) const;

private:
    // A card across the content at `top` with a label and a switch; returns the switch's row.
    Engine::GameObject& SwitchRow(Engine::GameObject& content, const char* name, const char* label,
                                  float top) const;

    InterfaceKit& _kit;
};

}  // namespace Scene
