// StarBgView: a star's random look, its late fade-in and its twinkle loop.
#include "views/StarBgView.h"

#include <algorithm>
#include <cmath>

#include "engine/Easing.h"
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
    const float now = Context().Time().Time();
    if (!_started) {
        const float done = (now - (_startTweenTime - _startTweenDelta)) / _startTweenDelta;
        if (done <= 1.0f) {
            _spriteRenderer->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, done));
            return;
        }
        _spriteRenderer->SetColor(Engine::Color::White());
        StartTween();
    }
    if (_spriteRenderer == nullptr) {
        return;
    }
    if (now < _restUntil) {
        return;  // resting, full or faint: nothing changes until then
    }
    float t = now - _loopStart;
    if (t >= TwinkleLoop()) {
        _loopStart += TwinkleLoop() * std::floor(t / TwinkleLoop());
        t = now - _loopStart;
    }
    if (t < _wait) {
        _restUntil = _loopStart + _wait;
    } else if (t >= _wait + _change && t < 2.0f * _wait + _change) {
        _restUntil = _loopStart + 2.0f * _wait + _change;
    }
    float dim = 0.0f;
    if (t >= _wait + _change + _wait) {
        dim =
            1.0f - Engine::Easing::Evaluate(Engine::Easing::DEFAULT,
                                            std::min(1.0f, (t - 2.0f * _wait - _change) / _change));
    } else if (t >= _wait + _change) {
        dim = 1.0f;
    } else if (t >= _wait) {
        dim = Engine::Easing::Evaluate(Engine::Easing::DEFAULT, (t - _wait) / _change);
    }
    if (dim == _dim) {
        return;  // resting: nothing to set
    }
    _dim = dim;
    const Engine::Color white = Engine::Color::White();
    _spriteRenderer->SetColor(Engine::Color(
        white.r + (_fadeColor.r - white.r) * dim, white.g + (_fadeColor.g - white.g) * dim,
        white.b + (_fadeColor.b - white.b) * dim, white.a + (_fadeColor.a - white.a) * dim));
    _transform->SetLocalScale(_startScale + (_fadeScale - _startScale) * dim);
}

float StarBgView::TwinkleTime() const {
    if (!_started || TwinkleLoop() <= 0.0f) {
        return 0.0f;
    }
    return std::fmod(Context().Time().Time() - _loopStart, TwinkleLoop());
}

void StarBgView::StartTween() {
    if (_spriteRenderer == nullptr) {
        return;
    }
    _started = true;  // a late star called early skips the rest of its fade-in
    Engine::Random& random = Context().GetRandom();
    _wait = random.RangeInclusive(TWINKLE_WAIT_MIN, TWINKLE_WAIT_MAX);
    _change = random.RangeInclusive(TWINKLE_CHANGE_MIN, TWINKLE_CHANGE_MAX);
    _loopStart = Context().Time().Time();
    _restUntil = _loopStart + _wait;
    _dim = 0.0f;
    _spriteRenderer->SetColor(Engine::Color::White());
    _transform->SetLocalScale(_startScale);
}

}  // namespace Views
