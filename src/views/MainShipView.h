// The player's main ship in the middle of the world: a tap opens the resources page once the
// tutorial has begun, and on the very first launch it arrives (hull, then boosters, grow in)
// and hands over to the tutorial.
#pragma once

#include "core/Subscription.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"

namespace Core {
class StartGameService;
}
namespace Engine {
class Animator;
class Transform;
}  // namespace Engine
namespace Services {
class TutorialService;
}
namespace UIBasics {
class ColliderButton;
}

namespace Views {

class IPanelOpener;

class MainShipView final : public Engine::Component {
public:
    static constexpr float ARRIVAL_DELAY = 1.0f;  // before the hull grows in
    static constexpr float HULL_GROW_TIME = 0.5f;
    static constexpr float EFFECT_HOLD = 0.167f;  // the hull grown in, the effect still on
    static constexpr float BOOSTERS_DELAY = 0.5f;
    static constexpr float BOOSTERS_GROW_TIME = 0.5f;
    static constexpr float BOOSTERS_SCALE = 2.4f;  // the boosters' scale in the scene
    // 1 + 0.167 + 0.5 + 0.5: the arrival sequence's length.
    static constexpr float ARRIVAL_SECONDS =
        ARRIVAL_DELAY + EFFECT_HOLD + BOOSTERS_DELAY + BOOSTERS_GROW_TIME;

    struct Parts {
        UIBasics::ColliderButton* colliderButton = nullptr;  // taps on the ship
        Engine::Transform* model = nullptr;                  // the hull
        IPanelOpener* panelView = nullptr;                   // the data panel; none until it exists
        Engine::Transform* boosters = nullptr;
        Engine::Animator* effect = nullptr;  // the arrival effect; may be left out
    };

    explicit MainShipView(const Parts& parts);

    // Stores the tutorial, registers with the start sequence and switches the effect off.
    void Init(Core::StartGameService& startGameService, Services::TutorialService& tutorialService);
    // Gives the ship the data panel once the panel exists.
    void SetPanelView(IPanelOpener* panelView) { _panelView = panelView; }

    // The tap handler: the resources page, from tutorial step 1 on.
    void ShowResourcePanel();
    void PlayStartEffect();
    bool IsArriving() const { return _arriving; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Coroutine StartEffect();

    UIBasics::ColliderButton* _colliderButton;
    Engine::Transform* _model;
    IPanelOpener* _panelView;
    Engine::Transform* _boosters;
    Engine::Animator* _effect;

    Services::TutorialService* _tutorialService = nullptr;
    Engine::CoroutineHandle _startEffect;
    bool _arriving = false;
    Core::Subscription _clickSubscription;
};

}  // namespace Views
