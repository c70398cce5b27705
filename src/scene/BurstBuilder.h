// Builds reward bursts on the overlay's bursts layer: a holder of icons with their bend points
// around it, the icons' flight times, and the scale and fade curves every burst shares.
//
//   UI/Bursts/NAME                    the burst's ResourceAnimator
//   UI/Bursts/NAME/Holder             the origin; moved to where a reward was won
//   UI/Bursts/NAME/Holder/Icon N      the icons, hidden between bursts
//   UI/Bursts/NAME/Holder/Bend N      each icon's bend point, out around the origin
#pragma once

#include <string>

#include "engine/Vector2.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}
namespace Views {
class ResourceAnimator;
}

namespace Scene {

class SceneArt;

class BurstBuilder {
public:
    // Canvas units and seconds.
    static constexpr int ICON_COUNT = 8;
    static constexpr Engine::Vector2 ICON_SIZE{92.0f, 92.0f};
    static constexpr float ICON_SPREAD = 26.0f;   // the icons' ring in the holder
    static constexpr float BEND_RADIUS = 320.0f;  // where the paths bend out to
    static constexpr float FIRST_BEND_ANGLE = 15.0f;
    static constexpr float FIRST_FLIGHT = 0.7f;  // the first icon lands after this
    static constexpr float FLIGHT_STEP = 0.06f;  // and each next one this much later
    static constexpr float MAX_SCALE = 1.0f;

    explicit BurstBuilder(SceneArt& art);

    // A burst under `layer` that flies to `destination`, showing the picture `iconSprite`.
    Views::ResourceAnimator& Build(Engine::GameObject& layer, const char* name,
                                   Engine::UI::RectTransform& destination,
                                   const std::string& iconSprite);

private:
    SceneArt& _art;
};

}  // namespace Scene
