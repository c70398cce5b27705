// SettingsButton: the gear's tap.
#include "ui/SettingsButton.h"

#include "engine/ui/Button.h"
#include "services/UIService.h"

namespace Views {

// Forwards the button's click to the interface service; Init stores that service before adding the
// listener, because OnClicked relies on the pointer.
SettingsButton::SettingsButton(Engine::UI::Button& button) : _button(button) {}

void SettingsButton::Init(Services::UIService& uiService) {
    _uiService = &uiService;
    _button.OnClick.AddListener([this] { OnClicked(); });
}

void SettingsButton::OnClicked() {
    _uiService->ShowSoundsWindow();
}

}  // namespace Views
