// One card of the boosts page: a boost's icon, name, description and price in "Hard" on its
// buy button. The icon and the price dim while the wallet cannot pay, and a running timed boost
// is covered until it ends. The planet boost's card has no cover: its button picks a planet
// (ChoosePlanetBoost), and a running planet boost may be moved to another planet.
#pragma once

#include "data/ResourceDemand.h"
#include "engine/Component.h"
#include "settings/BoostType.h"

namespace Core {
class TimeService;
}
namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI
namespace Services {
class BoostService;
class PlayerPocketService;
class SoundService;
}  // namespace Services
namespace Settings {
class SettingsService;
}

namespace Views {

class BoostTypeView final : public Engine::Component {
public:
    static constexpr float UNAFFORDABLE_IMAGE_ALPHA = 0.5f;
    static constexpr float UNAFFORDABLE_PRICE_ALPHA = 0.7f;

    // What a scene file would set in the editor.
    struct Parts {
        Settings::BoostType boostType = Settings::BoostType::MiningSpeedBoost;
        Engine::UI::Image* image = nullptr;
        Engine::UI::Text* nameText = nullptr;
        Engine::UI::Text* descriptionText = nullptr;
        Engine::UI::Text* priceText = nullptr;
        Engine::GameObject* inactiveButton = nullptr;  // the cover; none on the planet card
    };

    // Throws std::invalid_argument when a part is missing.
    explicit BoostTypeView(const Parts& parts);

    // Reads the card's record (the first of its type) and fills the texts. Throws
    // std::invalid_argument when the configuration has no record of the type.
    void Init(const Settings::SettingsService& settingsService,
              Services::PlayerPocketService& playerPocketService,
              Services::BoostService& boostService, Services::SoundService& soundService,
              const Core::TimeService& timeService);

    // The buy button: charges the price, plays the upgrade sound and starts the boost for
    // planet 0. A timed boost already bought is refused, also in the frame of its purchase
    // (the active list catches up only on the next frame).
    void OnButtonClicked();

    Settings::BoostType Type() const { return _parts.boostType; }
    const Data::ResourceDemand& Demand() const { return _demand; }

protected:
    void Update() override;

private:
    bool IsTimed() const;

    Parts _parts;
    Data::ResourceDemand _demand;
    Services::PlayerPocketService* _playerPocketService = nullptr;
    Services::BoostService* _boostService = nullptr;
    Services::SoundService* _soundService = nullptr;
    const Core::TimeService* _timeService = nullptr;
};

}  // namespace Views
