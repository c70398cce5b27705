// PlanetAvailableEffect: the halo's grow-in, its looping pulse and turn, and its fade-out.
#include "views/PlanetAvailableEffect.h"

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Views {

// Drives a halo with tweens: Play grows it, the end of that growth starts a looping sequence, and
// the sequence restarts itself until Stop kills it and shrinks the halo away. _isPlaying is true
// from Play until Stop, so it covers the grow-in but not the fade-out. Both calls first clear the
// tweens still running, so either may interrupt the other.
PlanetAvailableEffect::PlanetAvailableEffect(const Engine::Color& startColor,
                                             const Engine::Color& endColor)
    : _startColor(startColor), _endColor(endColor) {}

void PlanetAvailableEffect::Awake() {
    _spriteRenderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
    if (_spriteRenderer != nullptr) {
        _spriteRenderer->SetColor(Engine::Color::Clear());
    }
    // Gives a fade time of 1.8 to 2.15 s, and so a loop of 7.2 to 8.6 s.
    _fadeTime += Context().GetRandom().RangeInclusive(FADE_JITTER_MIN, FADE_JITTER_MAX);
}

void PlanetAvailableEffect::Play() {
    _isPlaying = true;
    KillTweens();
    _scaleUp = Context().Tweens().Scale(GetTransform(), SHOWN_SCALE, GROW_TIME).OnComplete([this] {
        StartLoop();
    });
}

void PlanetAvailableEffect::StartLoop() {
    Engine::TweenManager& tweens = Context().Tweens();
    Engine::Transform& transform = GetTransform();
    const float f = _fadeTime;
    // The turns below are relative, so the loop needs a fixed starting angle.
    transform.SetLocalEulerAngles(START_ROTATION);
    _sequence = tweens.CreateSequence();
    // The sequence must outlive its own completion, or the Restart below would have nothing to
    // run.
    _sequence.SetAutoKill(false).SetTarget(this);
    if (_spriteRenderer != nullptr) {
        _spriteRenderer->SetColor(_endColor);
        _sequence.Append(tweens.ColorTo(*_spriteRenderer, _startColor, f))
            .AppendInterval(f)
            .Append(tweens.ColorTo(*_spriteRenderer, _endColor, f))
            .AppendInterval(f);
    } else {
        // Without a sprite, a plain wait keeps the loop at the same four fade times, so the turn
        // still fits.
        _sequence.AppendInterval(4.0f * f);
    }
    _sequence
        .Insert(
            0.0f,
            tweens.LocalRotateAdd(transform, END_ROTATION, 2.0f * f).SetEase(Engine::Ease::Linear))
        .Insert(
            2.0f * f,
            tweens.LocalRotateAdd(transform, END_ROTATION, 2.0f * f).SetEase(Engine::Ease::Linear));
    // Two swells fill the first four fifths of a fade time. With f = 2 s each step lasts 0.4 s,
    // the steps start at 0, 0.4, 0.8 and 1.2 s, and the size then rests until the 8 s loop ends.
    const float pulse = f / 5.0f;
    const float scales[] = {PULSE_SCALE, SHOWN_SCALE, PULSE_SCALE, SHOWN_SCALE};
    for (int i = 0; i < 4; ++i) {
        _sequence.Insert(
            static_cast<float>(i) * pulse,
            tweens.Scale(transform, scales[i], pulse).SetEase(Engine::Ease::InOutSine));
    }
    _sequence.OnComplete([this] { _sequence.Restart(); });
    _sequence.Play();
}

void PlanetAvailableEffect::Stop() {
    // Has to come before the new tweens, since it kills whatever runs on the same transform and
    // sprite.
    KillTweens();
    Engine::TweenManager& tweens = Context().Tweens();
    tweens.Scale(GetTransform(), HIDDEN_SCALE, GROW_TIME);
    if (_spriteRenderer != nullptr) {
        tweens.ColorTo(*_spriteRenderer, Engine::Color::Clear(), GROW_TIME);
    }
    _isPlaying = false;
}

void PlanetAvailableEffect::KillTweens() {
    _sequence.Kill();
    _scaleUp.Kill();
    Engine::TweenManager& tweens = Context().Tweens();
    // Stop keeps no handle to its shrink and fade, so they can only be reached through their
    // targets.
    tweens.Kill(&GetTransform());
    if (_spriteRenderer != nullptr) {
        tweens.Kill(_spriteRenderer);
    }
}

}  // namespace Views
