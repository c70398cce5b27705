// StarBgView: a star's random look, its late fade-in and its twinkle loop.
#include "views/StarBgView.h"

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Views {

void StarBgView::Awake() {
    _transform = &GetTransform();
    _spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    _startScale = _transform->LocalScale();
    _fadeScale = _startScale * FADE_SCALE;
    Engine::Random& random = Context().GetRandom();
    _fadeColor = Engine::Color(1.0f, 1.0f, 1.0f, random.RangeInclusive(0.0f, FADE_ALPHA_MAX));
    if (_spriteRenderer == nullptr) {
        _started = true;  // nothing to show
        return;
    }
    if (random.Index(2) == 1) {
        StartTween();
        return;
    }
    _spriteRenderer->SetColor(Engine::Color::Clear());
    _startTweenDelta = random.RangeInclusive(LATE_FADE_IN_MIN, LATE_FADE_IN_MAX);
    _startTweenTime = Context().Time().Time() + _startTweenDelta;
}

void StarBgView::Update() {
    if (_started) {
        return;
    }
    const float now = Context().Time().Time();
    const float done = (now - (_startTweenTime - _startTweenDelta)) / _startTweenDelta;
    if (done <= 1.0f) {
        _spriteRenderer->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, done));
        return;
    }
    _spriteRenderer->SetColor(Engine::Color::White());
    StartTween();
}

void StarBgView::StartTween() {
    if (_spriteRenderer == nullptr) {
        return;
    }
    _started = true;  // a late star called early skips the rest of its fade-in
    Engine::Random& random = Context().GetRandom();
    _wait = random.RangeInclusive(TWINKLE_WAIT_MIN, TWINKLE_WAIT_MAX);
    _change = random.RangeInclusive(TWINKLE_CHANGE_MIN, TWINKLE_CHANGE_MAX);
    Engine::TweenManager& tweens = Context().Tweens();
    _tween.Kill();
    _tween = tweens.CreateSequence().SetAutoKill(false);
    const float fadeOutAt = _wait;
    const float fadeInAt = 2.0f * _wait + _change;
    _tween.Insert(fadeOutAt, tweens.ColorTo(*_spriteRenderer, _fadeColor, _change))
        .Insert(fadeOutAt, tweens.Scale(*_transform, _fadeScale, _change))
        .Insert(fadeInAt, tweens.ColorTo(*_spriteRenderer, Engine::Color::White(), _change))
        .Insert(fadeInAt, tweens.Scale(*_transform, _startScale, _change))
        .OnComplete([this] { _tween.Restart(); });
}

}  // namespace Views
