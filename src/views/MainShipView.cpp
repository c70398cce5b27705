// MainShipView: the arrival sequence and the tap on the main ship.
#include "views/MainShipView.h"

#include "core/StartGameService.h"
#include "engine/Animator.h"
#include "engine/EngineContext.h"
#include "engine/Transform.h"
#include "services/TutorialService.h"
#include "services/TutorialSteps.h"
#include "views/ColliderButton.h"
#include "views/IPanelOpener.h"

namespace Views {

// Handles taps on the ship and plays its arrival. Init stores the tutorial service and must run
// before PlayStartEffect, because the arrival coroutine ends by calling that service. The
// coroutine handle and the _arriving flag change together, so OnDisable can cut an arrival short
// and leave the state consistent.
MainShipView::MainShipView(const Parts& parts)
    : _colliderButton(parts.colliderButton),
      _model(parts.model),
      _panelView(parts.panelView),
      _boosters(parts.boosters),
      _effect(parts.effect) {}

void MainShipView::Init(Core::StartGameService& startGameService,
                        Services::TutorialService& tutorialService) {
    _tutorialService = &tutorialService;
    startGameService.Register(*this);
    if (_effect != nullptr) {
        _effect->SetEnabled(false);
    }
}

void MainShipView::OnEnable() {
    if (_colliderButton != nullptr) {
        _clickSubscription = _colliderButton->OnClick.Subscribe([this] { ShowResourcePanel(); });
    }
}

void MainShipView::OnDisable() {
    // Drops the tap handler, which OnEnable subscribes again.
    _clickSubscription = {};
    if (_startEffect.IsValid()) {
        StopCoroutine(_startEffect);
        _startEffect = {};
        // A stopped coroutine never reaches its own last lines, so the flag has to be cleared
        // here.
        _arriving = false;
    }
}

void MainShipView::ShowResourcePanel() {
    // Taps are ignored before Init and during the arrival step.
    if (_tutorialService == nullptr ||
        _tutorialService->TutorialStep() == Services::TutorialSteps::SHIP_ARRIVAL) {
        return;
    }
    if (_panelView != nullptr) {
        _panelView->OpenPanel(PanelType::Resources);
    }
}

void MainShipView::PlayStartEffect() {
    _startEffect = StartCoroutine(StartEffect());
}

Engine::Coroutine MainShipView::StartEffect() {
    _arriving = true;
    Engine::TweenManager& tweens = Context().Tweens();
    if (_effect != nullptr) {
        _effect->SetEnabled(true);
    }
    _model->SetLocalScale(Engine::Vector3::Zero());
    _boosters->SetLocalScale(Engine::Vector3::Zero());
    co_await Engine::WaitSeconds(ARRIVAL_DELAY);
    // The tween is not awaited: the hull grows from 1.0 s to 1.5 s, the effect goes off at 1.167
    // s, and the boosters grow from 1.667 s to 2.167 s.
    tweens.Scale(*_model, Engine::Vector3::One(), HULL_GROW_TIME);
    co_await Engine::WaitSeconds(EFFECT_HOLD);
    if (_effect != nullptr) {
        _effect->SetEnabled(false);
    }
    co_await Engine::WaitSeconds(BOOSTERS_DELAY);
    tweens.Scale(*_boosters, BOOSTERS_SCALE, BOOSTERS_GROW_TIME);
    co_await Engine::WaitSeconds(BOOSTERS_GROW_TIME);
    _arriving = false;
    // Cleared before the hand-over, so a later OnDisable does not try to stop a coroutine that has
    // finished.
    _startEffect = {};
    _tutorialService->ShowWrapEffect();
}

}  // namespace Views
