// The boost hotspot in the world: a tap on it opens the boosts page of the data panel, the
// same as the panel bar's boosts button.
#pragma once

#include "core/Subscription.h"
#include "engine/Component.h"

namespace Services {
class UIService;
}

namespace UIBasics {
class ColliderButton;
}

namespace Views {

// Add it to the hotspot, whose collider carries `colliderButton` (which must outlive it):
// `hotspot.AddComponent<Views::BoosterController>(button)`, then `Init(uiService)` before
// the hotspot wakes.
class BoosterController final : public Engine::Component {
public:
    explicit BoosterController(UIBasics::ColliderButton& colliderButton);

    void Init(Services::UIService& uiService);
    // Opens the boosts page through the interface service (nothing before Init).
    void OpenBoostsWindow();

protected:
    void OnEnable() override;  // taps open the page while the hotspot is enabled
    void OnDisable() override;

private:
    UIBasics::ColliderButton& _colliderButton;
    Services::UIService* _uiService = nullptr;
    Core::Subscription _click;
};

}  // namespace Views
