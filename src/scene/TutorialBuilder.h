// Builds the tutorial's presentation: the text window in its band under the counters, its
// reward burst into the "Soft" counter, and a pointer at each next touch of every guided step:
// world pointers beside planet 0, the main ship and planet 1, interface pointers on the
// controls of the pages and windows the steps pass through. Built after the world, the overlay
// and the interface, before the scene wakes.
//
//   UI/Tutorial/Window                     TutorialWindowView, its CanvasGroup: Back, Text
//   UI/Bursts/Tutorial Reward              the window's ResourceAnimator
//   World/Planets/Planet 0/Tutorial Arrow  TutorialArrow (steps 1 and 2), and likewise
//   World/Main Ship/Tutorial Arrow         (step 3) and World/Planets/Planet 1/... (step 4)
//   CONTROL/Tutorial Arrow                 TutorialUIArrow on each control of POINTERS
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "scene/InterfaceBuilder.h"
#include "scene/OverlayBuilder.h"
#include "scene/WorldBuilder.h"

namespace Views {
class TutorialWindowView;
}

namespace Scene {

class InterfaceKit;

class TutorialBuilder {
public:
    static constexpr float TEXT_SIZE = 36.0f;
    static constexpr float TEXT_PADDING = 28.0f;  // from the window's edges
    // Reward texts in the currency's gold.
    static constexpr Engine::Color REWARD_COLOR{1.0f, 0.84f, 0.30f, 1.0f};
    static constexpr Engine::Vector2 POINTER_SIZE{110.0f, 110.0f};
    // How far an interface pointer's finger reaches into its control.
    static constexpr float POINTER_OVERLAP = 30.0f;

    // World pointers: a hand lying on the ground, its finger up the screen, under and to the
    // right of its target, clear of the price label under a planet.
    static constexpr float WORLD_POINTER_SIZE = 6.0f;
    static constexpr Engine::Vector3 PLANET_POINTER_OFFSET{5.0f, 1.5f, -5.5f};
    static constexpr Engine::Vector3 SHIP_POINTER_OFFSET{6.0f, 1.5f, -6.5f};
    static constexpr int WORLD_POINTER_ORDER = 11;  // over the planets' effects

    // Which side of its control an interface pointer stands on: above it pointing down, or
    // below it pointing up.
    enum class Side { Above, Below };
    struct Pointer {
        const char* control;  // path under the canvas
        int32_t step;
        Side side;
    };

    TutorialBuilder(InterfaceKit& kit, const WorldBuilder::World& world,
                    const OverlayBuilder::Overlay& overlay);

    Views::TutorialWindowView& Build() const;

private:
    Views::TutorialWindowView& BuildWindow() const;
    void BuildWorldPointer(Engine::GameObject& target, Engine::Vector3 offset,
                           std::vector<int32_t> steps) const;
    void BuildInterfacePointer(const Pointer& pointer) const;

    InterfaceKit& _kit;
    const WorldBuilder::World& _world;
    const OverlayBuilder::Overlay& _overlay;
};

}  // namespace Scene
