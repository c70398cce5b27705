// The backdrop's stars, each twinkling on its own rhythm: a star fades towards a faint, small
// copy of itself and back, for ever. Half the stars twinkle from the first frame; the others
// start invisible and fade in over one to three seconds first. One component drives every
// star of the backdrop and works each star's look out from the time alone (no component or
// tween per star: the backdrop has hundreds); each star stays a sprite of its own.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace Engine {
class Camera;
class SpriteRenderer;
class Transform;
}  // namespace Engine

namespace Views {

// Add it to the backdrop and hand it each star's sprite renderer (`AddStar`). A star's scale
// when its look is drawn is its full size. The stars must live as long as this component (the
// backdrop's own children do) and stay where they were when their looks were drawn (the
// backdrop does not move). Given the camera, only the stars in its view twinkle: a star
// coming into view takes the look it has at that time, worked out after the camera's moves.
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

    // One star: its sprite, its drawn look and where it stands in its loop.
    class Star {
    public:
        bool Started() const { return started; }  // twinkling (a late star: once it faded in)
        const Engine::Color& FadeColor() const { return fadeColor; }
        const Engine::Vector3& StartScale() const { return startScale; }
        float StartTweenDelta() const { return fadeInDelta; }         // a late star's fade-in
        float TwinkleLoop() const { return 2.0f * (wait + change); }  // one loop's length
        float TwinkleWait() const { return wait; }
        float TwinkleChange() const { return change; }

    private:
        friend class StarBgView;

        float restUntil = 0.0f;  // game time the current rest ends
        bool started = false;
        float loopStart = 0.0f;  // game time the current loop began
        float wait = 0.0f;       // drawn once, when the loop is built
        float change = 0.0f;
        float dim = 0.0f;  // 0 full, 1 faint: the look last set
        float fadeInDelta = 0.0f;
        float fadeInEnd = 0.0f;  // game time
        float x = 0.0f;          // where it lies on the ground
        float z = 0.0f;
        float reach = 0.0f;  // how far its full-size picture reaches from there
        Engine::SpriteRenderer* sprite = nullptr;
        Engine::Transform* transform = nullptr;
        Engine::Vector3 startScale;
        Engine::Vector3 fadeScale;
        Engine::Color fadeColor;
    };

    // The camera whose view decides which stars twinkle; without one, every star does.
    void SetCamera(const Engine::Camera& camera) { _camera = &camera; }
    // Adds a star. Its look is drawn when this component wakes, in the order the stars were
    // added; for a star added afterwards, at once.
    void AddStar(Engine::SpriteRenderer& sprite);
    std::size_t StarCount() const { return _stars.size(); }
    const Star& StarAt(std::size_t index) const { return _stars[index]; }
    float TwinkleTime(std::size_t index) const;  // seconds into that star's current loop

    // Starts a star's twinkle loop: wait, fade out and shrink together, wait, fade in and grow
    // back together (each change eased out), then again from the start with the same timings.
    // The star counts as started from then on (a late star skips the rest of its fade-in).
    void StartTween(std::size_t index);

protected:
    void Awake() override;       // draws the looks of the stars added so far
    void Update() override;      // the late stars' fade-ins
    void LateUpdate() override;  // the twinkles in view, once the camera has moved

private:
    void DrawLook(Star& star);
    void FadeIn(Star& star, float now);
    void StartTween(Star& star);
    void Twinkle(Star& star, float now);

    std::vector<Star> _stars;
    const Engine::Camera* _camera = nullptr;
    std::size_t _fadingIn = 0;  // late stars still fading in
    bool _awake = false;
};

}  // namespace Views
