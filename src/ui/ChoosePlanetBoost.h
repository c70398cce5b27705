// The choose-a-planet mode of the planet boost: a banner with a hint and a cancel button over
// the bar, never over the world, so that the next tap on an open planet reaches it and buys
// the boost for it. The mode is the banner's visibility; it sits on the banner's holder.
#pragma once

#include <cstdint>

#include "data/ResourceDemand.h"
#include "engine/Component.h"

namespace Services {
class BoostService;
class PlayerPocketService;
class SoundService;
class UIService;
}  // namespace Services
namespace Settings {
class SettingsService;
}

namespace Views {

class ChoosePlanetBoost final : public Engine::Component {
public:
    // Takes the planet boost's price (the first record of the type). Throws
    // std::invalid_argument when the configuration has none.
    void Init(Services::BoostService& boostService, Services::UIService& uiService,
              Services::PlayerPocketService& playerPocketService,
              const Settings::SettingsService& settingsService,
              Services::SoundService& soundService);

    bool InChoosePlanetMode() const;  // the banner is up

    // The planet boost's card: with the price in hand, closes the windows and the data panel
    // and puts the banner up; otherwise nothing happens.
    void ShowChoosePlanet();
    // An open planet tapped in the mode: buys the boost for it when the wallet still can,
    // with the upgrade sound, and ends the mode either way.
    void ChoosePlanet(std::int32_t id);
    void OnCloseClicked();  // ends the mode without buying

    const Data::ResourceDemand& Demand() const { return _demand; }

private:
    Services::BoostService* _boostService = nullptr;
    Services::UIService* _uiService = nullptr;
    Services::PlayerPocketService* _playerPocketService = nullptr;
    Services::SoundService* _soundService = nullptr;
    Data::ResourceDemand _demand;
};

}  // namespace Views
