// The look of a planet's opening: a flash that swells and fades, a shock ring that spreads, and
// sparkles that pop around the disc, all within the opening's 2.7 seconds. It plays each time
// its object is shown.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace Views {

class PlanetOpenEffect final : public Engine::Component {
public:
    static constexpr float FLASH_IN = 0.35f;
    static constexpr float FLASH_OUT = 0.65f;  // gone by 1.0 s
    static constexpr float RING_START = 0.15f;
    static constexpr float RING_TIME = 1.15f;  // gone by 1.3 s
    static constexpr float SPARKLE_START = 0.3f;
    static constexpr float SPARKLE_SPACING = 0.35f;
    static constexpr float SPARKLE_TIME = 0.9f;  // the last one ends before 2.7 s

    PlanetOpenEffect(Engine::SpriteRenderer& flash, Engine::SpriteRenderer& ring,
                     std::vector<Engine::SpriteRenderer*> sparkles);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset();

    Engine::SpriteRenderer& _flash;
    Engine::SpriteRenderer& _ring;
    std::vector<Engine::SpriteRenderer*> _sparkles;
};

}  // namespace Views
