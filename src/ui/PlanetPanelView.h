// The planet page of the data panel: the planet the player opened, with its upgrades.
#pragma once

#include "engine/Component.h"

namespace Entities {
class Planet;
}

namespace Views {

class PlanetPanelView final : public Engine::Component {
public:
    void SetPlanetValue(Entities::Planet& planet);  // the planet the page shows
    Entities::Planet* CurrentPlanet() const { return _planet; }

private:
    Entities::Planet* _planet = nullptr;
};

}  // namespace Views
