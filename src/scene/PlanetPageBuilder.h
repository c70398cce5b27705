// Builds the planet page of the data panel: the planet the player opened, with the previous
// and next buttons that step through the open planets. Its components get their services
// here, before the scene wakes.
//
//   UI/Main/Panel/Content/Planets             PlanetPanelView
//   UI/Main/Panel/Content/Planets/Previous    NextPanelButton, to the previous open planet
//   UI/Main/Panel/Content/Planets/Next        NextPanelButton, to the next one
#pragma once

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Views {
class NextPanelButton;
class PlanetPanelView;
}  // namespace Views

namespace Scene {

class InterfaceKit;

class PlanetPageBuilder {
public:
    static constexpr Engine::Vector2 STEP_BUTTON_SIZE{120.0f, 120.0f};
    static constexpr float STEP_BUTTON_INSET = 24.0f;  // from the page's top corners
    static constexpr float STEP_ICON_SHARE = 0.7f;     // of the button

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

    InterfaceKit& _kit;
};

}  // namespace Scene
