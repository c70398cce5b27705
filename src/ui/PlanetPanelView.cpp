// PlanetPanelView: the page's planet.
#include "ui/PlanetPanelView.h"

namespace Views {

void PlanetPanelView::SetPlanetValue(Entities::Planet& planet) {
    _planet = &planet;
}

}  // namespace Views
