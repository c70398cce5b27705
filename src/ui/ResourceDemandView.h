// One price row of the ability window: a resource's icon and "held/needed", green while the
// player holds enough of it and red while not, following the wallet while shown.
#pragma once

#include <cstdint>
#include <string>

#include "core/Subscription.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "ui/InterfaceColors.h"
#include "ui/SpriteSource.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Services {
class PlayerPocketService;
}
namespace Settings {
class SettingsService;
}

namespace Views {

class ResourceDemandView final : public Engine::Component {
public:
    static constexpr Engine::Color HAS_COLOR{0.42f, 0.93f, 0.48f, 1.0f};
    static constexpr Engine::Color HASNT_COLOR = InterfaceColors::UNAFFORDABLE_PRICE;

    // What a scene file would set in the editor.
    struct Parts {
        Engine::UI::Image* icon = nullptr;
        Engine::UI::Text* countLabel = nullptr;
    };

    // Throws std::invalid_argument when a part is missing.
    ResourceDemandView(Parts parts, SpriteSource sprites);

    void Init(Services::PlayerPocketService& playerPocket,
              const Settings::SettingsService& settingsService);

    // Shows resource `id` needed `demandCount` times against the player's holding.
    void SetResource(const std::string& id, std::int32_t demandCount);
    void UpdateResource();

    const std::string& Id() const { return _currentId; }

protected:
    void OnEnable() override;  // follows the wallet and refreshes
    void OnDisable() override;

private:
    Parts _parts;
    SpriteSource _sprites;
    Services::PlayerPocketService* _playerPocket = nullptr;
    const Settings::SettingsService* _settingsService = nullptr;
    std::string _currentId;
    std::int32_t _demandCount = 0;
    Core::Subscription _resourcesUpdated;
};

}  // namespace Views
