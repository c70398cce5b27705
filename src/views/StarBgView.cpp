// StarBgView: each star's random look, its late fade-in and its twinkle loop.
#include "views/StarBgView.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Easing.h"
#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Views {

// Runs a backdrop of stars from one vector, computing each look from game time. DrawLook fixes a
// star's random values and sends it either straight to StartTween or through a fade-in that Update
// advances. LateUpdate then twinkles the started stars that are neither resting nor out of view.
// The started flag decides which of the two passes owns a star, and _fadingIn lets Update stop
// early once no star is waiting.
void StarBgView::AddStar(Engine::SpriteRenderer& sprite) {
    Star star;
    star.sprite = &sprite;
    star.transform = &sprite.GetTransform();
    _stars.push_back(star);
    if (_awake) {
        // The stored copy is drawn, not the local one, which is gone after this call.
        DrawLook(_stars.back());
    }
}

void StarBgView::Awake() {
    _awake = true;
    for (Star& star : _stars) {
        DrawLook(star);
    }
}

void StarBgView::DrawLook(Star& star) {
    star.startScale = star.transform->LocalScale();
    star.fadeScale = star.startScale * FADE_SCALE;
    const Engine::Vector3 place = star.transform->Position();
    const Engine::Vector2 size = star.sprite->GetSprite().size;
    star.x = place.x;
    star.z = place.z;
    // The sum of both full sides is at least the diagonal, so a turned star is not culled while a
    // corner still shows. A 2 by 1 picture at scale 1 gets a reach of 3.
    star.reach = std::fabs(size.x * star.startScale.x) + std::fabs(size.y * star.startScale.y);
    Engine::Random& random = Context().GetRandom();
    star.fadeColor = Engine::Color(1.0f, 1.0f, 1.0f, random.RangeInclusive(0.0f, FADE_ALPHA_MAX));
    if (random.Index(2) == 1) {
        StartTween(star);
        return;
    }
    star.sprite->SetColor(Engine::Color::Clear());
    // At least one second, so FadeIn can divide by it, and a value above zero marks a star that
    // was counted in _fadingIn.
    star.fadeInDelta = random.RangeInclusive(LATE_FADE_IN_MIN, LATE_FADE_IN_MAX);
    star.fadeInEnd = Context().Time().Time() + star.fadeInDelta;
    ++_fadingIn;
}

void StarBgView::Update() {
    if (_fadingIn == 0) {
        return;
    }
    const float now = Context().Time().Time();
    for (Star& star : _stars) {
        if (!star.started) {
            FadeIn(star, now);
        }
    }
}

void StarBgView::LateUpdate() {
    const float now = Context().Time().Time();
    float centreX = 0.0f;
    float centreZ = 0.0f;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    if (_camera != nullptr) {
        const Engine::Vector3 eye = _camera->GetTransform().Position();
        centreX = eye.x;
        centreZ = eye.z;
        halfWidth = _camera->VisibleHalfWidth();
        halfHeight = _camera->VisibleHalfHeight();
    }
    for (Star& star : _stars) {
        // Tested before the view because it is the cheaper check and settles many stars at once.
        if (!star.started || now < star.restUntil) {
            continue;  // fading in, or resting full or faint: nothing changes until then
        }
        if (_camera != nullptr && (std::fabs(star.x - centreX) > halfWidth + star.reach ||
                                   std::fabs(star.z - centreZ) > halfHeight + star.reach)) {
            continue;  // out of view: its look is worked out when it comes back
        }
        Twinkle(star, now);
    }
}

void StarBgView::FadeIn(Star& star, float now) {
    // Share of the fade-in elapsed, used directly as alpha: with a delta of 2 and an end at 12,
    // time 11 gives 0.5.
    const float done = (now - (star.fadeInEnd - star.fadeInDelta)) / star.fadeInDelta;
    if (done <= 1.0f) {
        star.sprite->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, done));
        return;
    }
    star.sprite->SetColor(Engine::Color::White());
    StartTween(star);  // it rests full first
    --_fadingIn;
}

// Works out the look for this moment alone, so frames skipped while resting or out of view need no
// catching up.
void StarBgView::Twinkle(Star& star, float now) {
    const float loop = star.TwinkleLoop();
    float t = now - star.loopStart;
    if (t >= loop) {
        // Skips whole loops in one step, keeping the rhythm after a long absence. With a loop of 4
        // begun at 10, time 23 gives t = 13, so three loops pass, loopStart becomes 22 and t
        // becomes 1.
        star.loopStart += loop * std::floor(t / loop);
        t = now - star.loopStart;
    }
    const float wait = star.wait;
    const float change = star.change;
    // LateUpdate skips the star until restUntil, but this call still goes on to set the exact
    // resting look, so a fade cut short by the frame rate does not stay unfinished.
    if (t < wait) {
        star.restUntil = star.loopStart + wait;
    } else if (t >= wait + change && t < 2.0f * wait + change) {
        star.restUntil = star.loopStart + 2.0f * wait + change;
    }
    float dim = 0.0f;
    // With wait 0.5 and change 1.5 the loop is full until 0.5, dims until 2, stays faint until 2.5
    // and brightens until 4. The min guards against rounding just past the end.
    if (t >= wait + change + wait) {
        dim = 1.0f - Engine::Easing::Evaluate(Engine::Easing::DEFAULT,
                                              std::min(1.0f, (t - 2.0f * wait - change) / change));
    } else if (t >= wait + change) {
        dim = 1.0f;
    } else if (t >= wait) {
        dim = Engine::Easing::Evaluate(Engine::Easing::DEFAULT, (t - wait) / change);
    }
    // Exact comparison works here because the rests assign exactly 0 or 1.
    if (dim == star.dim) {
        return;  // resting: nothing to set
    }
    star.dim = dim;
    const Engine::Color white = Engine::Color::White();
    const Engine::Color& faint = star.fadeColor;
    star.sprite->SetColor(
        Engine::Color(white.r + (faint.r - white.r) * dim, white.g + (faint.g - white.g) * dim,
                      white.b + (faint.b - white.b) * dim, white.a + (faint.a - white.a) * dim));
    star.transform->SetLocalScale(star.startScale + (star.fadeScale - star.startScale) * dim);
}

float StarBgView::TwinkleTime(std::size_t index) const {
    const Star& star = _stars[index];
    if (!star.started || star.TwinkleLoop() <= 0.0f) {
        return 0.0f;
    }
    return std::fmod(Context().Time().Time() - star.loopStart, star.TwinkleLoop());
}

void StarBgView::StartTween(std::size_t index) {
    Star& star = _stars[index];
    // Only a star still counted in _fadingIn gives its count back; an extra decrement would wrap
    // the unsigned counter at zero and keep Update looping.
    if (!star.started && star.fadeInDelta > 0.0f) {
        --_fadingIn;  // a late star called early skips the rest of its fade-in
    }
    StartTween(star);
}

void StarBgView::StartTween(Star& star) {
    star.started = true;
    Engine::Random& random = Context().GetRandom();
    star.wait = random.RangeInclusive(TWINKLE_WAIT_MIN, TWINKLE_WAIT_MAX);
    star.change = random.RangeInclusive(TWINKLE_CHANGE_MIN, TWINKLE_CHANGE_MAX);
    star.loopStart = Context().Time().Time();
    star.restUntil = star.loopStart + star.wait;
    star.dim = 0.0f;
    // The sprite must match dim = 0, since Twinkle sets nothing while dim is unchanged.
    star.sprite->SetColor(Engine::Color::White());
    star.transform->SetLocalScale(star.startScale);
}

}  // namespace Views
