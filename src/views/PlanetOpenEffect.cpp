// PlanetOpenEffect: the opening's flash, ring and sparkles as tweens in game time.
#include "views/PlanetOpenEffect.h"

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace Views {

namespace {

// Plays the opening as independent tween sequences, one for the flash, one for the ring and one
// for each sparkle, all started together in OnEnable and spaced by their own delays. Reset puts
// the sprites into their invisible starting state and runs both before playing and on hiding, so
// each showing begins from the same alpha and scale. The sprites are borrowed and must outlive the
// component.
constexpr float FLASH_FROM = 0.3f;
constexpr float FLASH_TO = 1.4f;
constexpr float RING_FROM = 0.4f;
constexpr float RING_TO = 1.8f;
constexpr float SPARKLE_TURN = 180.0f;

// Changes only the alpha, so the sprite keeps its own tint.
void SetAlpha(Engine::SpriteRenderer& sprite, float alpha) {
    Engine::Color color = sprite.GetColor();
    color.a = alpha;
    sprite.SetColor(color);
}

}  // namespace

PlanetOpenEffect::PlanetOpenEffect(Engine::SpriteRenderer& flash, Engine::SpriteRenderer& ring,
                                   std::vector<Engine::SpriteRenderer*> sparkles)
    : _flash(flash), _ring(ring), _sparkles(std::move(sparkles)) {}

// Flash and ring are hidden by alpha, sparkles by zero scale, matching the property each one's
// sequence first brings up.
void PlanetOpenEffect::Reset() {
    Engine::TweenManager& tweens = Context().Tweens();
    for (Engine::SpriteRenderer* sprite : {&_flash, &_ring}) {
        tweens.KillLinked(sprite->GetGameObject());
        SetAlpha(*sprite, 0.0f);
    }
    for (Engine::SpriteRenderer* sparkle : _sparkles) {
        tweens.KillLinked(sparkle->GetGameObject());
        sparkle->GetTransform().SetLocalScale(Engine::Vector3::Zero());
    }
}

void PlanetOpenEffect::OnEnable() {
    Reset();
    Engine::TweenManager& tweens = Context().Tweens();
    _flash.GetTransform().SetLocalScale(Engine::Vector3::One() * FLASH_FROM);
    // Swells for the whole second that the fade-in and fade-out take together, 0.35 + 0.65.
    tweens.Scale(_flash.GetTransform(), FLASH_TO, FLASH_IN + FLASH_OUT);
    tweens.CreateSequence()
        .Append(tweens.Fade(_flash, 1.0f, FLASH_IN))
        .Append(tweens.Fade(_flash, 0.0f, FLASH_OUT).SetEase(Engine::Ease::InQuad))
        .SetLink(_flash.GetGameObject());

    _ring.GetTransform().SetLocalScale(Engine::Vector3::One() * RING_FROM);
    Engine::SpriteRenderer* ring = &_ring;
    // The ring stays transparent through the 0.15 s wait, then the callback makes it opaque at
    // once. Join runs the fade alongside the spread, so both end at 1.3 s.
    tweens.CreateSequence()
        .AppendInterval(RING_START)
        .AppendCallback([ring] { SetAlpha(*ring, 1.0f); })
        .Append(tweens.Scale(_ring.GetTransform(), RING_TO, RING_TIME))
        .Join(tweens.Fade(_ring, 0.0f, RING_TIME).SetEase(Engine::Ease::InQuad))
        .SetLink(_ring.GetGameObject());

    float at = SPARKLE_START;
    for (Engine::SpriteRenderer* sparkle : _sparkles) {
        Engine::Transform& transform = sparkle->GetTransform();
        // Grows for 0.45 s and shrinks for 0.45 s, while the inserted turn starts at zero and
        // spans both halves.
        tweens.CreateSequence()
            .Append(
                tweens.Scale(transform, 1.0f, SPARKLE_TIME / 2.0f).SetEase(Engine::Ease::OutCubic))
            .Append(
                tweens.Scale(transform, 0.0f, SPARKLE_TIME / 2.0f).SetEase(Engine::Ease::InCubic))
            .Insert(0.0f, tweens.LocalRotateAdd(transform, {0.0f, 0.0f, SPARKLE_TURN}, SPARKLE_TIME)
                              .SetEase(Engine::Ease::Linear))
            .SetDelay(at)
            .SetLink(sparkle->GetGameObject());
        // Each sparkle starts 0.35 s after the one before. The fifth starts at 1.7 s and ends at
        // 2.6 s, so five fit within the 2.7 s opening.
        at += SPARKLE_SPACING;
    }
}

void PlanetOpenEffect::OnDisable() {
    // Kills what is still running when the object is hidden early.
    Reset();
}

}  // namespace Views
