// The backdrop's gas clouds never move, so they are painted once, over the sky's colour, into
// one opaque picture of the whole backdrop: a frame draws that picture as a single quad without
// blending instead of seven large blended ones.
#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "scene/SceneArt.h"

namespace Scene {

class NebulaBake {
public:
    // A cloud as it lies on the ground: its picture, its centre (x, z) and its square side.
    struct Cloud {
        std::string sprite;
        float x = 0.0f;
        float z = 0.0f;
        float size = 0.0f;
    };

    // The clouds' own pictures are 256 pixels for 55 to 90 units: about 3 to 5 texels a unit.
    static constexpr float TEXELS_PER_UNIT = 4.0f;
    static constexpr int MAX_SIDE = 2048;

    // The square [-halfExtent, halfExtent]² of the ground, top row at +z, every cloud laid
    // over `sky` with its picture's alpha times `alpha`; every texel is opaque.
    static Engine::Image Bake(const std::vector<Cloud>& clouds, float halfExtent, float alpha,
                              Engine::Rgba sky, const SceneArt::Painter& painter);
};

}  // namespace Scene
