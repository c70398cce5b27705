// AsteroidsPointsContainer: the places, collected and registered.
#include "views/AsteroidsPointsContainer.h"

#include "engine/GameObject.h"
#include "services/AsteroidsService.h"
#include "views/ScenePoints.h"

namespace Views {

void AsteroidsPointsContainer::Init(Services::AsteroidsService& asteroidsService) {
    _asteroidsService = &asteroidsService;
}

void AsteroidsPointsContainer::Start() {
    if (_asteroidsService != nullptr) {
        _asteroidsService->RegisterPoints(ScenePoints::ActiveBelow(GetGameObject()));
    }
    // Reached with or without a service: a container that never got Init registers no points but
    // still hides itself, and the points below it disappear with it.
    GetGameObject().SetActive(false);
}

}  // namespace Views
