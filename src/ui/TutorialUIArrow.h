// A tutorial pointer on the interface, placed beside the control it points at: shown on its
// one step, bobbing towards the control and back while it can be seen. Under a hidden page or
// window it waits, and starts bobbing when that opens.
#pragma once

#include <cstdint>

#include "core/Subscription.h"
#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/Vector2.h"

namespace Engine::UI {
class RectTransform;
}
namespace Services {
class TutorialService;
}

namespace Views {

class TutorialUIArrow final : public Engine::Component {
public:
    static constexpr float BOB_DISTANCE = 40.0f;  // canvas units, away from the control
    static constexpr float BOB_IN = 0.3333333f;   // seconds towards the control
    static constexpr float BOB_OUT = 0.4f;        // seconds back

    // `sign` +1 bobs from above the place it was put at, -1 from below.
    TutorialUIArrow(int32_t showOnTutorialStep, float sign = 1.0f);

    // Takes the arrow's place as built and follows the loaded step and every step change from
    // now on: the arrow may lie under a page that wakes long after the scene.
    void Init(Services::TutorialService& tutorialService);

    void Setup();
    void NextTutorialStepHandler(int32_t reward);
    bool IsPlaying() const { return _isPlaying; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Stop();

    int32_t _showOnTutorialStep;
    float _sign;
    Services::TutorialService* _tutorialService = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    Engine::Vector2 _endPosition;
    Engine::Vector2 _startPosition;
    bool _isPlaying = false;
    Engine::Tween _sequence;
    Core::Subscription _stepUpdated;
    Core::Subscription _nextStep;
};

}  // namespace Views
