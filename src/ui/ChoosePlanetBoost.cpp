// ChoosePlanetBoost: the mode is the banner's visibility.
#include "ui/ChoosePlanetBoost.h"

#include "engine/GameObject.h"

namespace Views {

bool ChoosePlanetBoost::InChoosePlanetMode() const {
    return GetGameObject().ActiveSelf();
}

}  // namespace Views
