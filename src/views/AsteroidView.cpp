// AsteroidView: the tumble, the tap and the shot sequence.
#include "views/AsteroidView.h"

#include <cmath>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "services/AsteroidsService.h"
#include "services/SoundService.h"
#include "ui/ResourceAnimator.h"
#include "ui/RewardIcons.h"
#include "views/BlowUpEvent.h"
#include "views/ColliderButton.h"

namespace Views {

namespace {

constexpr float FULL_TURN = 360.0f;
constexpr float TWO_PI = 6.28318530717959f;

}  // namespace

AsteroidView::AsteroidView(const Parts& parts)
    : _parts(parts), _blowUpTrigger(Engine::Animator::TriggerId(BLOWUP_TRIGGER_NAME)) {}

void AsteroidView::Init(Services::AsteroidsService& asteroidsService,
                        Services::SoundService& soundService) {
    _asteroidsService = &asteroidsService;
    _soundService = &soundService;
    _asteroidsService->Register(*this);
}

void AsteroidView::Awake() {
    _parts.bullet->GetGameObject().SetActive(false);
    _meshRenderer = _parts.model->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
}

void AsteroidView::OnEnable() {
    _clickSubscription = _parts.button->OnClick.Subscribe([this] { OnAsteroidClicked(); });
    _blowUpSubscription =
        _parts.blowUpEvent->OnBlowUp.Subscribe([this](bool isReward) { BlowUpHandler(isReward); });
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
    _parts.model->SetLocalEulerAngles({FLAT + WOBBLE_DEGREES * std::sin(_wobblePhase), _spin,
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

Engine::Coroutine AsteroidView::Shoot() {
    _wasBlowUp = false;
    _wasReward = false;
    const Engine::Vector3 target = GetTransform().Position();  // the aim, fixed at the tap
    const Engine::Vector3 screen = _parts.camera->WorldToScreenPoint(target);
    Engine::Transform& bullet = *_parts.bullet;
    bullet.SetPosition(_parts.startShootPoint->Position());
    bullet.GetGameObject().SetActive(true);
    bullet.LookAt(target);
    _soundService->PlayShotSound();

    // A step never carries the shot past the rock, however long the frame.
    while (Engine::Vector3::Distance(bullet.Position(), target) > HIT_DISTANCE) {
        bullet.SetPosition(Engine::Vector3::MoveTowards(
            bullet.Position(), target, Context().Time().DeltaTime() * BULLET_SPEED));
        co_await Engine::WaitFrame();
    }
    _soundService->PlayBlowUpSound();
    _parts.bulletAnimator->SetTrigger(_blowUpTrigger);

    co_await Engine::WaitUntil([this] { return _wasReward; });
    _parts.rewardAnimator->SetImagesHolderPosition({screen.x, screen.y});
    _parts.rewardAnimator->Play();
    const Data::ResourceDemand reward = _asteroidsService->CollectReward();
    if (_parts.rewardIcons != nullptr) {
        _parts.rewardIcons->ShowOn(*_parts.rewardAnimator, reward.Id);
    }
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetEnabled(false);
    }

    co_await Engine::WaitUntil([this] { return _wasBlowUp; });
    _wasShoot = false;
    _asteroidsService->DestroyAsteroid();
    bullet.GetGameObject().SetActive(false);
}

}  // namespace Views
