// The choose-a-planet overlay of the planet boost: while it is up, a tap on an open planet
// picks the planet the boost is bought for. It sits on the overlay's banner object.
#pragma once

#include "engine/Component.h"

namespace Views {

class ChoosePlanetBoost final : public Engine::Component {
public:
    bool InChoosePlanetMode() const;  // the banner is up
};

}  // namespace Views
