// AsteroidView: the tumble, the tap and the shot sequence.
#include "views/AsteroidView.h"

#include <cmath>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "services/AsteroidsService.h"
#include "views/BlowUpEvent.h"
#include "views/ColliderButton.h"

namespace Views {

namespace {

constexpr float FULL_TURN = 360.0f;
constexpr float TWO_PI = 6.28318530717959f;

}  // namespace

AsteroidView::AsteroidView(const Parts& parts)
    : _button(parts.button), _model(parts.model), _shot(parts.shot) {}

void AsteroidView::Init(Services::AsteroidsService& asteroidsService,
                        Services::SoundService& soundService) {
    _asteroidsService = &asteroidsService;
    _soundService = &soundService;
    _asteroidsService->Register(*this);
}

void AsteroidView::Awake() {
    _shot.Hide();
    _meshRenderer = _model->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
}

void AsteroidView::OnEnable() {
    _clickSubscription = _button->OnClick.Subscribe([this] { OnAsteroidClicked(); });
    _blowUpSubscription =
        _shot.Events().OnBlowUp.Subscribe([this](bool isReward) { BlowUpHandler(isReward); });
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetEnabled(true);
    }
}

void AsteroidView::OnDisable() {
    _clickSubscription = {};
    _blowUpSubscription = {};
}

// Seen from above, a turn about the rock's own right axis would stand the flat picture on
// its edge and make it vanish; it spins on the ground instead and nods a little, which the
// camera shows as a rock turning over.
void AsteroidView::Update() {
    const float dt = Context().Time().DeltaTime();
    _spin = std::fmod(_spin + SPEED * dt, FULL_TURN);
    _wobblePhase = std::fmod(_wobblePhase + WOBBLE_RATE * dt, TWO_PI);
    _model->SetLocalEulerAngles({FLAT + WOBBLE_DEGREES * std::sin(_wobblePhase), _spin,
                                 WOBBLE_DEGREES * std::cos(_wobblePhase)});
}

void AsteroidView::OnAsteroidClicked() {
    if (_wasShoot) {
        return;
    }
    _wasShoot = true;
    StartCoroutine(Shoot());
}

void AsteroidView::BlowUpHandler(bool isReward) {
    if (isReward) {
        _wasReward = true;
    } else {
        _wasBlowUp = true;
    }
}

// The aim is fixed at the tap: the rock does not move.
Engine::Coroutine AsteroidView::Shoot() {
    _wasBlowUp = false;
    _wasReward = false;
    const Engine::Vector3 target = GetTransform().Position();
    const Engine::Vector3 screen = _shot.ScreenPoint(target);
    _shot.Fire(*_soundService);
    while (!_shot.Reached(target)) {
        _shot.FlyTowards(target, Context().Time().DeltaTime());
        co_await Engine::WaitFrame();
    }
    _shot.Explode(*_soundService);

    co_await Engine::WaitUntil([this] { return _wasReward; });
    _shot.PlayReward(screen, _asteroidsService->CollectReward());
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetEnabled(false);
    }

    co_await Engine::WaitUntil([this] { return _wasBlowUp; });
    _wasShoot = false;
    _asteroidsService->DestroyAsteroid();
    _shot.Hide();
}

}  // namespace Views
