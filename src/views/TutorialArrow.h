// A tutorial pointer in the world, laid beside what it points at: shown and bobbing along z
// (towards its target and back) on the steps it serves, hidden on the others. It stops only
// its own bob: the tutorial's timers run on the same tweens.
#pragma once

#include <cstdint>
#include <vector>

#include "core/Subscription.h"
#include "engine/Component.h"
#include "engine/Tween.h"

namespace Engine {
class SpriteRenderer;
}
namespace Services {
class TutorialService;
}

namespace Views {

class TutorialArrow final : public Engine::Component {
public:
    static constexpr float BOB_DEPTH = 1.5f;      // world units away from the target, along -z
    static constexpr float BOB_OUT = 0.3333333f;  // seconds away
    static constexpr float BOB_BACK = 0.4f;       // seconds back

    // `sprite` is the arrow's picture (on this object or a child); `visibleOnSteps` the steps
    // it shows on.
    TutorialArrow(Engine::SpriteRenderer& sprite, std::vector<int32_t> visibleOnSteps);

    // Follows the loaded step and every step change from now on.
    void Init(Services::TutorialService& tutorialService);

    void Setup();
    void NextTutorialStepHandler(int32_t reward);
    bool IsArrowVisible() const;
    bool IsPlaying() const { return _isPlaying; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::SpriteRenderer& _sprite;
    std::vector<int32_t> _visibleOnSteps;
    Services::TutorialService* _tutorialService = nullptr;
    float _startZ = 0.0f;
    float _endZ = 0.0f;
    bool _awake = false;
    bool _isPlaying = false;
    Engine::Tween _sequence;
    Core::Subscription _stepUpdated;
    Core::Subscription _nextStep;
};

}  // namespace Views
