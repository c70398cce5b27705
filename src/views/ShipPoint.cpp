// ShipPoint: hides the route end's marker.
#include "views/ShipPoint.h"

#include "engine/GameObject.h"

namespace Views {

void ShipPoint::Awake() {
    if (_debugView != nullptr) {
        _debugView->SetActive(false);
    }
}

}  // namespace Views
