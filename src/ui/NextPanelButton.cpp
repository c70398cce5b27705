// NextPanelButton: the planet page's stepping, gated by the tutorial.
#include "ui/NextPanelButton.h"

#include "engine/ui/Button.h"
#include "services/TutorialService.h"
#include "services/ViewPlanetService.h"

namespace Views {

NextPanelButton::NextPanelButton(Engine::UI::Button& button) : _button(button) {}

void NextPanelButton::Awake() {
    _button.OnClick.AddListener([this] { OnNextClicked(); });
}

void NextPanelButton::OnNextClicked() {
    if (TutorialService->IsTutorialComplete()) {
        ViewPlanetService->NextPlanet(_isRight);
    }
}

}  // namespace Views
