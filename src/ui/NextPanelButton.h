// The previous and next buttons of the planet page: they step through the open planets once
// the guided part of the tutorial is over.
#pragma once

#include "engine/Component.h"

namespace Engine::UI {
class Button;
}
namespace Services {
class TutorialService;
class ViewPlanetService;
}  // namespace Services

namespace Views {

class NextPanelButton final : public Engine::Component {
public:
    explicit NextPanelButton(Engine::UI::Button& button);

    // Filled by the scene before the button wakes.
    Services::ViewPlanetService* ViewPlanetService = nullptr;
    Services::TutorialService* TutorialService = nullptr;
    bool _isRight = true;  // true: the next planet; false: the previous one

    void OnNextClicked();

protected:
    void Awake() override;

private:
    Engine::UI::Button& _button;
};

}  // namespace Views
