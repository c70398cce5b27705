// The currency counters: the player's "Soft" and "Hard", each after its icon and shortened
// (1.5K), redrawn whenever the wallet announces a change of the currencies while shown.
#pragma once

#include "core/Subscription.h"
#include "engine/Component.h"
#include "settings/ResourceType.h"

namespace Engine::UI {
class Text;
}
namespace Services {
class PlayerPocketService;
}

namespace Views {

class PlayerPocketCurrencyView final : public Engine::Component {
public:
    static constexpr int SOFT_ICON = 0;  // "<sprite=0>"
    static constexpr int HARD_ICON = 1;

    PlayerPocketCurrencyView(Engine::UI::Text& soft, Engine::UI::Text& hard);

    void Init(Services::PlayerPocketService& playerPocket);
    // Redraws both counters when `type` is the currencies' type.
    void ResourcesUpdatedHandler(Settings::ResourceType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();

    Engine::UI::Text& _soft;
    Engine::UI::Text& _hard;
    Services::PlayerPocketService* _playerPocket = nullptr;
    Core::Subscription _resourcesUpdated;
};

}  // namespace Views
