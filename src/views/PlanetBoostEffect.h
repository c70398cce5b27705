// The boosted planet's aura: while the planet boost runs for this planet, a gold ring with
// bolts turns round it; otherwise it draws nothing. It sits on the aura's sprite, beside the
// planet's halo (which only a closed planet shows).
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Engine {
class SpriteRenderer;
}
namespace Services {
class BoostService;
}

namespace Views {

class PlanetBoostEffect final : public Engine::Component {
public:
    static constexpr Engine::Vector3 FLAT_ROTATION{-90.0f, 0.0f, 0.0f};  // flat on the ground
    static constexpr float TURN_DEGREES_PER_SECOND = 40.0f;

    PlanetBoostEffect(std::int32_t planetId, Engine::SpriteRenderer& renderer);

    void Init(const Services::BoostService& boostService);

    bool IsShown() const;

protected:
    void Update() override;

private:
    std::int32_t _planetId;
    Engine::SpriteRenderer& _renderer;
    const Services::BoostService* _boostService = nullptr;
    float _angle = 0.0f;
};

}  // namespace Views
