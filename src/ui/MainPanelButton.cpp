// MainPanelButton: a bar button and the benches lock.
#include "ui/MainPanelButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/AbilityService.h"
#include "services/TutorialService.h"
#include "services/UIService.h"
#include "settings/AbilityIds.h"

namespace Views {

// Ties a bar button to its page and, for the benches, to an ability. The lock is not stored:
// IsLocked asks the ability service each time, so the colour and the click follow the same rule.
// Init must come before Awake and OnEnable, which use the services it sets.
MainPanelButton::MainPanelButton(PanelType panelType, Engine::UI::Image& image,
                                 Engine::UI::Button& button)
    : _panelType(panelType), _image(image), _button(button) {}

void MainPanelButton::Init(Services::UIService& uiService, Services::AbilityService& abilityService,
                           Services::TutorialService& tutorialService) {
    _uiService = &uiService;
    _abilityService = &abilityService;
    _tutorialService = &tutorialService;
}

void MainPanelButton::Awake() {
    _button.OnClick.AddListener([this] { OnButtonClick(); });
    UpdateVisibility();
}

void MainPanelButton::OnEnable() {
    // The subscription is kept in a member so that it lasts until OnDisable replaces it with an
    // empty one.
    _abilitiesUpdated =
        _abilityService->OnAbilitiesUpdated.Subscribe([this] { UpdateVisibility(); });
}

void MainPanelButton::OnDisable() {
    _abilitiesUpdated = {};
}

bool MainPanelButton::IsLocked() const {
    return _panelType == PanelType::Benches &&
           !_abilityService->HasAbility(Settings::AbilityIds::OPENS_WORKSHOP_BENCHES);
}

void MainPanelButton::UpdateVisibility() {
    if (_panelType == PanelType::Benches) {
        _image.SetColor({1.0f, 1.0f, 1.0f, IsLocked() ? LOCKED_ALPHA : 1.0f});
    }
}

void MainPanelButton::OnButtonClick() {
    if (IsLocked()) {
        return;
    }
    _uiService->OnPanelButtonClicked(_panelType);
    // Despite its name this is called for each panel type, after the page was asked for; a tap on
    // the locked benches button returns earlier and is not reported.
    _tutorialService->ClickBenchButton();
}

}  // namespace Views
