// The world's effects and small props: the planet opening effect (a flash, a shock ring and a
// sparkle, layered and animated by the view within 2.7 s), the affordable-planet halo, the
// boosted planet's aura, the boost hotspot, the comet, the asteroids, the shot and the explosion
// frames.
#pragma once

#include <vector>

#include "art/SpriteRecipe.h"

namespace Art {

class EffectArt {
public:
    static constexpr int ASTEROID_KINDS = 3;
    static constexpr int EXPLOSION_FRAMES = 8;

    static std::vector<SpriteRecipe> Recipes();
};

}  // namespace Art
