// One star of the backdrop, twinkling on its own rhythm: it fades towards a faint, small copy
// of itself and back, for ever. Half the stars twinkle from the first frame; the others start
// invisible and fade in over one to three seconds first. Each frame works the star's look out
// from the time alone (no tween per star: the backdrop has hundreds).
#pragma once

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Engine {
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Views {

// Add it to each star's object, next to its sprite renderer: `star.AddComponent<StarBgView>()`.
// Nothing is to be set; the star's scale when it wakes is its full size.
class StarBgView final : public Engine::Component {
public:
    static constexpr float FADE_SCALE = 0.2f;        // the faint star's size, of the full one
    static constexpr float FADE_ALPHA_MAX = 0.3f;    // its alpha is drawn from [0, this]
    static constexpr float LATE_FADE_IN_MIN = 1.0f;  // seconds a late star takes to appear
    static constexpr float LATE_FADE_IN_MAX = 3.0f;
    static constexpr float TWINKLE_WAIT_MIN = 0.5f;  // the rest before each half of the loop
    static constexpr float TWINKLE_WAIT_MAX = 1.0f;
    static constexpr float TWINKLE_CHANGE_MIN = 1.0f;  // the length of each fade
    static constexpr float TWINKLE_CHANGE_MAX = 2.0f;

    // Starts the twinkle loop: wait, fade out and shrink together, wait, fade in and grow back
    // together (each change eased out), then again from the start with the same timings. The
    // star counts as started from then on.
    void StartTween();

    bool Started() const { return _started; }  // twinkling (a late star: once it faded in)
    const Engine::Color& FadeColor() const { return _fadeColor; }
    const Engine::Vector3& StartScale() const { return _startScale; }
    float StartTweenDelta() const { return _startTweenDelta; }      // a late star's fade-in time
    float TwinkleLoop() const { return 2.0f * (_wait + _change); }  // one loop's length
    float TwinkleTime() const;                                      // seconds into the current loop
    float TwinkleWait() const { return _wait; }
    float TwinkleChange() const { return _change; }

protected:
    void Awake() override;   // draws the star's look and whether it starts late
    void Update() override;  // a late star's fade-in, then the twinkle

private:
    Engine::Transform* _transform = nullptr;
    Engine::SpriteRenderer* _spriteRenderer = nullptr;
    Engine::Vector3 _startScale;
    Engine::Vector3 _fadeScale;
    Engine::Color _fadeColor;
    float _startTweenDelta = 0.0f;
    float _startTweenTime = 0.0f;  // game time
    float _loopStart = 0.0f;       // game time the current loop began
    float _restUntil = 0.0f;       // game time the current rest ends
    float _dim = 0.0f;             // 0 full, 1 faint: the look last set
    float _wait = 0.0f;            // drawn once, when the loop is built
    float _change = 0.0f;
    bool _started = false;
};

}  // namespace Views
