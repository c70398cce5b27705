// TutorialUIArrow: the interface pointer's step and its bob.
#include "ui/TutorialUIArrow.h"

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "services/TutorialService.h"

namespace Views {

// Follows the tutorial step and repeats a two-leg tween while the step matches and the object is
// active in the hierarchy. Init, OnEnable and both step events lead to Setup, which can therefore
// run many times over; _isPlaying keeps it from starting a second sequence. Stop ends the motion
// and restores the resting place.
TutorialUIArrow::TutorialUIArrow(int32_t showOnTutorialStep, float sign)
    : _showOnTutorialStep(showOnTutorialStep), _sign(sign) {}

void TutorialUIArrow::Init(Services::TutorialService& tutorialService) {
    _tutorialService = &tutorialService;
    _rect = GetGameObject().GetComponent<Engine::UI::RectTransform>();
    if (_rect != nullptr) {
        _endPosition = _rect->AnchoredPosition();
        // With a resting y of 100, a sign of 1 starts the bob at 140 and a sign of -1 at 60.
        _startPosition = _endPosition + Engine::Vector2{0.0f, BOB_DISTANCE * _sign};
    }
    _stepUpdated = tutorialService.OnTutorialStepUpdated.Subscribe([this] { Setup(); });
    _nextStep = tutorialService.OnNextTutorialStep.Subscribe(
        [this](int32_t reward) { NextTutorialStepHandler(reward); });
    Setup();
}

void TutorialUIArrow::OnEnable() {
    Setup();
}

void TutorialUIArrow::OnDisable() {
    Stop();
}

void TutorialUIArrow::OnDestroy() {
    _stepUpdated.Reset();
    _nextStep.Reset();
    Stop();
}

void TutorialUIArrow::NextTutorialStepHandler(int32_t /*reward*/) {
    Setup();
}

void TutorialUIArrow::Setup() {
    if (_tutorialService == nullptr || _rect == nullptr) {
        return;
    }
    const bool matches = _tutorialService->TutorialStep() == _showOnTutorialStep;
    // Activating the object can run OnEnable, and so a nested Setup, before this call returns. The
    // nested call then starts the bob, and the _isPlaying test below ends the outer one.
    GetGameObject().SetActive(matches);
    if (!matches) {
        Stop();
        return;
    }
    if (!GetGameObject().ActiveInHierarchy() || _isPlaying) {
        return;
    }
    Engine::UI::RectTransform* rect = _rect;
    _rect->SetAnchoredPosition(_startPosition);
    Engine::TweenManager& tweens = Context().Tweens();
    auto get = [rect] { return rect->AnchoredPosition(); };
    auto set = [rect](Engine::Vector2 position) { rect->SetAnchoredPosition(position); };
    _sequence = tweens.CreateSequence();
    // Auto-kill is off because the finished sequence has to survive for OnComplete to restart it.
    _sequence.SetAutoKill(false).SetTarget(this);
    _sequence
        .Append(tweens.To(get, set, _endPosition, BOB_IN)
                    .SetEase(Engine::Ease::InOutQuad)
                    .SetLink(GetGameObject()))
        .Append(tweens.To(get, set, _startPosition, BOB_OUT)
                    .SetEase(Engine::Ease::InOutQuad)
                    .SetLink(GetGameObject()))
        .OnComplete([this] { _sequence.Restart(); });
    _sequence.Play();
    _isPlaying = true;
}

void TutorialUIArrow::Stop() {
    if (_isPlaying) {
        _isPlaying = false;
        _sequence.Kill();
        if (_rect != nullptr) {
            // The sequence may be killed at any point of its path, so the arrow is put back where
            // Init found it.
            _rect->SetAnchoredPosition(_endPosition);
        }
    }
}

}  // namespace Views
