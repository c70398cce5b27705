// BoosterController: the hotspot's tap to the boosts page.
#include "views/BoosterController.h"

#include "services/UIService.h"
#include "ui/PanelType.h"
#include "views/ColliderButton.h"

namespace Views {

BoosterController::BoosterController(UIBasics::ColliderButton& colliderButton)
    : _colliderButton(colliderButton) {}

void BoosterController::Init(Services::UIService& uiService) {
    _uiService = &uiService;
}

void BoosterController::OpenBoostsWindow() {
    if (_uiService != nullptr) {
        _uiService->OnPanelButtonClicked(PanelType::Boosters);
    }
}

void BoosterController::OnEnable() {
    // The handler captures this, so the subscription is held in _click and lasts only from one
    // enable to the next disable.
    _click = _colliderButton.OnClick.Subscribe([this] { OpenBoostsWindow(); });
}

void BoosterController::OnDisable() {
    // Putting an empty subscription in its place ends the held one, so a disabled hotspot opens
    // nothing.
    _click = {};
}

}  // namespace Views
