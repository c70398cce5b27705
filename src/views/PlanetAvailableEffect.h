// The glowing, slowly turning halo around a closed planet the player can afford: it grows in,
// then pulses its colour and size while it spins a full turn per loop, until it is stopped.
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

namespace Engine {
class SpriteRenderer;
}

namespace Views {

class PlanetAvailableEffect final : public Engine::Component {
public:
    static constexpr float BASE_FADE_TIME = 1.7f;
    static constexpr float FADE_JITTER_MIN = 0.1f;  // drawn once, so neighbours drift apart
    static constexpr float FADE_JITTER_MAX = 0.45f;
    static constexpr float SHOWN_SCALE = 0.857f;
    static constexpr float PULSE_SCALE = 0.87f;
    static constexpr float HIDDEN_SCALE = 0.3f;
    static constexpr float GROW_TIME = 1.0f;  // the scale-up before the loop, and the fade-out
    static constexpr Engine::Vector3 START_ROTATION{-90.0f, 0.0f, 0.0f};  // flat on the ground
    static constexpr Engine::Vector3 END_ROTATION{0.0f, 0.0f, 180.0f};    // about its own axes

    // The two ends of the colour pulse.
    PlanetAvailableEffect(const Engine::Color& startColor, const Engine::Color& endColor);

    void Play();
    // Cancels the loop and any tween still under way (the scale-up too), then shrinks and
    // fades the halo out.
    void Stop();
    bool IsPlaying() const { return _isPlaying; }
    float FadeTime() const { return _fadeTime; }

protected:
    void Awake() override;

private:
    void StartLoop();
    void KillTweens();

    Engine::Color _startColor;
    Engine::Color _endColor;
    float _fadeTime = BASE_FADE_TIME;  // FADE_TIME of this halo: the jitter is added at creation
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Engine::Tween _scaleUp;
    Engine::Tween _sequence;
    bool _isPlaying = false;
};

}  // namespace Views
