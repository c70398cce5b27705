// PlanetBoostEffect: the aura follows the planet boost's target and turns while shown.
#include "views/PlanetBoostEffect.h"

#include <cmath>

#include "engine/EngineContext.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "services/BoostService.h"

namespace Views {

// Polls the boost service each frame and shows the aura's sprite only while this planet's boost is
// above 1. A boost of exactly 1 counts as none, and before Init the aura stays hidden.
PlanetBoostEffect::PlanetBoostEffect(std::int32_t planetId, Engine::SpriteRenderer& renderer)
    : _planetId(planetId), _renderer(renderer) {}

void PlanetBoostEffect::Init(const Services::BoostService& boostService) {
    _boostService = &boostService;
}

bool PlanetBoostEffect::IsShown() const {
    return _renderer.Enabled();
}

void PlanetBoostEffect::Update() {
    const bool boosted =
        _boostService != nullptr && _boostService->GetPlanetBoost(_planetId) > 1.0f;
    _renderer.SetEnabled(boosted);
    if (!boosted) {
        return;
    }
    // Wrapping keeps the angle small however long the boost runs: 350 plus 20 degrees becomes 10.
    // While hidden the angle is kept, so the turn resumes from there.
    _angle = std::fmod(_angle + TURN_DEGREES_PER_SECOND * Context().Time().DeltaTime(), 360.0f);
    GetTransform().SetLocalEulerAngles({FLAT_ROTATION.x, FLAT_ROTATION.y, _angle});
}

}  // namespace Views
