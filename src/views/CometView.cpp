// CometView: the comet's facing, its tap and its shot sequence.
#include "views/CometView.h"

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"
#include "services/CometsService.h"
#include "services/SoundService.h"
#include "ui/ResourceAnimator.h"
#include "ui/RewardIcons.h"
#include "views/BlowUpEvent.h"
#include "views/ColliderButton.h"

namespace Views {

CometView::CometView(const Parts& parts)
    : _parts(parts), _blowUpTrigger(Engine::Animator::TriggerId(BLOWUP_TRIGGER_NAME)) {}

void CometView::Init(Services::CometsService& cometsService, Services::SoundService& soundService) {
    _cometsService = &cometsService;
    _soundService = &soundService;
    _cometsService->Register(*this);
}

void CometView::Awake() {
    _parts.bullet->GetGameObject().SetActive(false);
    _meshRenderer = _parts.main->GetGameObject().GetComponentInChildren<Engine::SpriteRenderer>();
}

void CometView::OnEnable() {
    _clickSubscription = _parts.button->OnClick.Subscribe([this] { OnAsteroidClicked(); });
    _blowUpSubscription =
        _parts.blowUpEvent->OnBlowUp.Subscribe([this](bool isReward) { BlowUpHandler(isReward); });
    _wasShoot = false;
}

void CometView::OnDisable() {
    _clickSubscription = {};
    _blowUpSubscription = {};
    _parts.bullet->GetGameObject().SetActive(false);  // a shot ended by hiding goes with it
}

void CometView::SetDirection(const Engine::Vector3& direction) {
    _parts.main->LookAt(GetTransform().Position() + direction);
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetEnabled(true);
    }
}

void CometView::OnAsteroidClicked() {
    if (_wasShoot) {
        return;
    }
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

Engine::Coroutine CometView::Shoot() {
    _wasBlowUp = false;
    _wasReward = false;
    const Engine::Vector3 screen = _parts.camera->WorldToScreenPoint(GetTransform().Position());
    Engine::Transform& bullet = *_parts.bullet;
    bullet.SetPosition(_parts.startShootPoint->Position());
    bullet.GetGameObject().SetActive(true);
    _soundService->PlayShotSound();

    // The shot steers from where it is to where the comet is now, and never steps past it.
    while (Engine::Vector3::Distance(bullet.Position(), GetTransform().Position()) > HIT_DISTANCE) {
        const Engine::Vector3 target = GetTransform().Position();
        bullet.LookAt(target);
        bullet.SetPosition(Engine::Vector3::MoveTowards(
            bullet.Position(), target, Context().Time().DeltaTime() * BULLET_SPEED));
        co_await Engine::WaitFrame();
    }
    _soundService->PlayBlowUpSound();
    _parts.bulletAnimator->SetTrigger(_blowUpTrigger);

    co_await Engine::WaitUntil([this] { return _wasReward; });
    _parts.rewardAnimator->SetImagesHolderPosition({screen.x, screen.y});
    _parts.rewardAnimator->Play();
    const Data::ResourceDemand reward = _cometsService->CollectReward();
    if (_parts.rewardIcons != nullptr) {
        _parts.rewardIcons->ShowOn(*_parts.rewardAnimator, reward.Id);
    }
    if (_meshRenderer != nullptr) {
        _meshRenderer->SetEnabled(false);
    }

    co_await Engine::WaitUntil([this] { return _wasBlowUp; });
    bullet.GetGameObject().SetActive(false);
    _wasShoot = false;
    _cometsService->HideComet();
}

}  // namespace Views
