// CometSpawnPair: a lane's points.
#include "views/CometSpawnPair.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "views/ScenePoints.h"

namespace Views {

void CometSpawnPair::Awake() {
    _points = ScenePoints::ActiveBelow(GetGameObject());
    // Hidden only after the search, which takes active objects; the stored pointers stay valid
    // because hiding destroys nothing.
    for (Engine::Transform* point : _points) {
        point->GetGameObject().SetActive(false);
    }
}

}  // namespace Views
