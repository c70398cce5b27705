// TutorialArrow: the world pointer's steps and its bob.
#include "views/TutorialArrow.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "services/TutorialService.h"

namespace Views {

// Shows or hides a world arrow according to the tutorial step and keeps it bobbing while shown.
// Both service events and Awake lead to Setup, which compares the current step with the list and
// starts or stops the sequence. _isPlaying makes Setup repeatable: calling it again in the same
// state changes nothing visible.
TutorialArrow::TutorialArrow(Engine::SpriteRenderer& sprite, std::vector<int32_t> visibleOnSteps)
    : _sprite(sprite), _visibleOnSteps(std::move(visibleOnSteps)) {}

void TutorialArrow::Init(Services::TutorialService& tutorialService) {
    _tutorialService = &tutorialService;
    _stepUpdated = tutorialService.OnTutorialStepUpdated.Subscribe([this] { Setup(); });
    _nextStep = tutorialService.OnNextTutorialStep.Subscribe(
        [this](int32_t reward) { NextTutorialStepHandler(reward); });
}

void TutorialArrow::Awake() {
    _startZ = GetTransform().Position().z;
    // A start z of 10 gives an end z of 8.5.
    _endZ = _startZ - BOB_DEPTH;
    _awake = true;
    Setup();
}

void TutorialArrow::OnDestroy() {
    // The handlers and the sequence's completion callback capture this, so all are dropped before
    // the object goes.
    _stepUpdated.Reset();
    _nextStep.Reset();
    _sequence.Kill();
}

bool TutorialArrow::IsArrowVisible() const {
    return _tutorialService != nullptr &&
           std::find(_visibleOnSteps.begin(), _visibleOnSteps.end(),
                     _tutorialService->TutorialStep()) != _visibleOnSteps.end();
}

void TutorialArrow::NextTutorialStepHandler(int32_t /*reward*/) {
    Setup();
}

void TutorialArrow::Setup() {
    if (!_awake) {
        return;  // the start place is taken when the world wakes
    }
    if (!IsArrowVisible()) {
        _sprite.SetEnabled(false);
        if (_isPlaying) {
            _sequence.Kill();
            _isPlaying = false;
        }
        return;
    }
    // Moving between two steps that both show the arrow leaves the bob running without a jump.
    if (_isPlaying) {
        return;
    }
    _sprite.SetEnabled(true);
    Engine::Transform& transform = GetTransform();
    Engine::Vector3 position = transform.Position();
    // Killing the sequence can leave the arrow partway through a bob, so z returns to its start; x
    // and y stay as they are.
    position.z = _startZ;
    transform.SetPosition(position);
    Engine::TweenManager& tweens = Context().Tweens();
    _sequence = tweens.CreateSequence();
    // Without auto-kill off, the finished sequence would be discarded before OnComplete could
    // restart it. Each round lasts about 0.73 seconds.
    _sequence.SetAutoKill(false).SetTarget(this);
    _sequence.Append(tweens.MoveZ(transform, _endZ, BOB_OUT).SetEase(Engine::Ease::InOutQuad))
        .Append(tweens.MoveZ(transform, _startZ, BOB_BACK).SetEase(Engine::Ease::InOutQuad))
        .OnComplete([this] { _sequence.Restart(); });
    _sequence.Play();
    _isPlaying = true;
}

}  // namespace Views
