// Builds the interface that lies over the world and is always there: the currency counters at
// the top and, with --debug, the clock and the focus and pause history in a row above them.
//
//   UI                      the canvas (1080 × 1920 reference, portrait)
//   UI/Counters/Soft        "<sprite=0>150", on a pill
//   UI/Counters/Hard        "<sprite=1>0"
//   UI/Debug/Timer, UI/Debug/Focus, UI/Debug/Pause     only with --debug
//   UI/Bursts               the reward bursts, over everything; taps pass through
#pragma once

#include "engine/Vector2.h"

namespace Core {
class Log;
class MainInstaller;
}  // namespace Core
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine
namespace Engine::UI {
class Canvas;
class Text;
class UiSkin;
}  // namespace Engine::UI
namespace Views {
class DebugSaveComponent;
class PlayerPocketCurrencyView;
}  // namespace Views

namespace Scene {

class OverlayBuilder {
public:
    // Canvas units (y up) from the canvas's top-left corner.
    static constexpr Engine::Vector2 COUNTER_SIZE{320.0f, 96.0f};
    static constexpr Engine::Vector2 SOFT_PLACE{36.0f, -48.0f};
    static constexpr Engine::Vector2 HARD_PLACE{376.0f, -48.0f};
    static constexpr float COUNTER_TEXT_SIZE = 52.0f;
    static constexpr float COUNTER_PADDING = 28.0f;  // from the pill's left end to its icon
    // The debug row along the top edge, in the strip above the counters and the gear that no
    // element uses: the clock, then the focus and the pause history.
    static constexpr float DEBUG_TEXT_SIZE = 34.0f;
    static constexpr float DEBUG_LINE = 44.0f;
    static constexpr float DEBUG_TOP = -2.0f;
    static constexpr float DEBUG_TIMER_WIDTH = 260.0f;
    static constexpr float DEBUG_HISTORY_WIDTH = 374.0f;

    struct Overlay {
        Engine::GameObject* root = nullptr;
        Engine::UI::Canvas* canvas = nullptr;
        Views::PlayerPocketCurrencyView* counters = nullptr;
        Views::DebugSaveComponent* debugSave = nullptr;  // null without --debug
        Engine::GameObject* bursts = nullptr;            // the reward bursts' layer
    };

    // With a skin the counters sit on pills; without one (no renderer) they are bare labels.
    OverlayBuilder(Engine::Scene& scene, Core::MainInstaller& services, Core::Log& log,
                   const Engine::UI::UiSkin* skin, bool debug);

    // Builds everything inactive and hands every component its services; `width` and
    // `height` are the frame's pixels.
    Overlay Build(int width, int height);
    static void Wake(const Overlay& overlay);

private:
    void BuildCounters(Overlay& overlay);
    void BuildDebug(Overlay& overlay);
    // The topmost layer: built last so that it draws over every other element.
    void BuildBursts(Overlay& overlay);
    Engine::UI::Text& Label(Engine::GameObject& parent, const char* name,
                            const Engine::Vector2& anchor, const Engine::Vector2& position,
                            const Engine::Vector2& size, float fontSize);

    Engine::Scene& _scene;
    Core::MainInstaller& _services;
    Core::Log& _log;
    const Engine::UI::UiSkin* _skin;
    bool _debug;
};

}  // namespace Scene
