// CometView: the comet's facing, its tap and its shot sequence.
#include "views/CometView.h"

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "services/CometsService.h"
#include "views/BlowUpEvent.h"
#include "views/ColliderButton.h"

namespace Views {

CometView::CometView(const Parts& parts)
    : _button(parts.button), _main(parts.main), _shot(parts.shot) {}

void CometView::Init(Services::CometsService& cometsService, Services::SoundService& soundService) {
    _cometsService = &cometsService;
    _soundService = &soundService;
    _cometsService->Register(*this);
}

void CometView::Awake() {
    _shot.Hide();
    _meshRenderer = _main->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
}

void CometView::OnEnable() {
    _clickSubscription = _button->OnClick.Subscribe([this] { OnAsteroidClicked(); });
    _blowUpSubscription =
        _shot.Events().OnBlowUp.Subscribe([this](bool isReward) { BlowUpHandler(isReward); });
    // Hiding the comet in mid-shot ends Shoot before it clears this flag; left set, it would make
    // the next comet ignore its taps.
    _wasShoot = false;
}

void CometView::OnDisable() {
    _clickSubscription = {};
    _blowUpSubscription = {};
    _shot.Hide();  // a shot ended by hiding the comet goes with it
}

void CometView::SetDirection(const Engine::Vector3& direction) {
    // LookAt takes a point, not a direction, hence the sum: from (2, 0, 3) with direction (1, 0,
    // 0) the picture faces (3, 0, 3).
    _main->LookAt(GetTransform().Position() + direction);
    // Shoot switches the picture off at the reward, so it has to come back on for the next flight.
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetEnabled(true);
    }
}

void CometView::OnAsteroidClicked() {
    if (_wasShoot) {
        return;
    }
    // Set before the coroutine starts, so a second tap during the flight or the explosion cannot
    // start another shot.
    _wasShoot = true;
    StartCoroutine(Shoot());
}

void CometView::BlowUpHandler(bool isReward) {
    if (isReward) {
        _wasReward = true;
    } else {
        _wasBlowUp = true;
    }
}

// The shot steers from where it is to where the comet is now, every frame.
Engine::Coroutine CometView::Shoot() {
    // Flags left over from the previous shot would let both waits below pass at once.
    _wasBlowUp = false;
    _wasReward = false;
    const Engine::Vector3 screen = _shot.ScreenPoint(GetTransform().Position());
    _shot.Fire(*_soundService);
    while (!_shot.Reached(GetTransform().Position())) {
        _shot.FlyTowards(GetTransform().Position(), Context().Time().DeltaTime());
        co_await Engine::WaitFrame();
    }
    _shot.Explode(*_soundService);

    // BlowUpHandler sets the flags and nothing clears them during the shot, so an event that
    // arrives before its wait is not lost.
    co_await Engine::WaitUntil([this] { return _wasReward; });
    _shot.PlayReward(screen, _cometsService->CollectReward());
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetEnabled(false);
    }

    co_await Engine::WaitUntil([this] { return _wasBlowUp; });
    _shot.Hide();
    _wasShoot = false;
    _cometsService->HideComet();
}

}  // namespace Views
