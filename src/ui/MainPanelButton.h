// One button of the panel bar: it opens its page of the data panel and tells the tutorial a
// bar button was pressed. The benches button is half transparent and does nothing until the
// workshop ability is researched.
#pragma once

#include "core/Subscription.h"
#include "engine/Component.h"
#include "ui/PanelType.h"

namespace Engine::UI {
class Button;
class Image;
}  // namespace Engine::UI
namespace Services {
class AbilityService;
class TutorialService;
class UIService;
}  // namespace Services

namespace Views {

class MainPanelButton final : public Engine::Component {
public:
    static constexpr float LOCKED_ALPHA = 0.5f;

    // `image` is the button's picture (its colour shows the lock), `button` its control.
    MainPanelButton(PanelType panelType, Engine::UI::Image& image, Engine::UI::Button& button);

    void Init(Services::UIService& uiService, Services::AbilityService& abilityService,
              Services::TutorialService& tutorialService);

    void OnButtonClick();
    // Only the benches button changes: opaque white once the ability is researched.
    void UpdateVisibility();
    PanelType Type() const { return _panelType; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsLocked() const;

    PanelType _panelType;
    Engine::UI::Image& _image;
    Engine::UI::Button& _button;
    Services::UIService* _uiService = nullptr;
    Services::AbilityService* _abilityService = nullptr;
    Services::TutorialService* _tutorialService = nullptr;
    Core::Subscription _abilitiesUpdated;
};

}  // namespace Views
