// The gear on the main screen: a tap opens the settings (sounds) window.
#pragma once

#include "engine/Component.h"

namespace Engine::UI {
class Button;
}
namespace Services {
class UIService;
}

namespace Views {

class SettingsButton final : public Engine::Component {
public:
    explicit SettingsButton(Engine::UI::Button& button);

    void Init(Services::UIService& uiService);
    void OnClicked();

private:
    Engine::UI::Button& _button;
    Services::UIService* _uiService = nullptr;
};

}  // namespace Views
