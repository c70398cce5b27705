// BurstBuilder: the icons, bend points, times and curves of a reward burst.
#include "scene/BurstBuilder.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scene/InterfaceLayout.h"
#include "scene/SceneArt.h"
#include "ui/ResourceAnimator.h"

namespace Scene {

using namespace InterfaceLayout::Anchors;

namespace {

// Lays out one burst as a small tree of objects and hands its pieces to a ResourceAnimator. Build
// makes a holder at the centre and then, for each icon, an image, a bend point at the same angle
// and a flight time, so the three lists in Parts stay matched by index. The animator is added last
// because it takes the finished Parts. Pictures arrive separately, through a callback given to
// SceneArt.
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;

Engine::Vector2 OnRing(float radius, float degrees) {
    const float radians = degrees * DEGREES_TO_RADIANS;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// The icons pop up larger than life, settle, and shrink as they land.
Engine::AnimationCurve ScaleCurve() {
    return Engine::AnimationCurve({{0.0f, 0.4f},
                                   {0.18f, 1.25f, Engine::Ease::OutQuad},
                                   {0.7f, 1.0f, Engine::Ease::InOutQuad},
                                   {1.0f, 0.55f, Engine::Ease::InQuad}});
}

// They appear at once, stay opaque and fade a little into the destination.
Engine::AnimationCurve FadeCurve() {
    return Engine::AnimationCurve({{0.0f, 0.0f},
                                   {0.08f, 1.0f, Engine::Ease::OutQuad},
                                   {0.85f, 1.0f},
                                   {1.0f, 0.3f, Engine::Ease::InQuad}});
}

Engine::UI::RectTransform& Point(Engine::GameObject& parent, const std::string& name,
                                 Engine::Vector2 position, Engine::Vector2 size) {
    auto& rect = parent.CreateChild(name).AddComponent<Engine::UI::RectTransform>();
    rect.Place(CENTRE, CENTRE, position, size);
    return rect;
}

}  // namespace

BurstBuilder::BurstBuilder(SceneArt& art) : _art(art) {}

Views::ResourceAnimator& BurstBuilder::Build(Engine::GameObject& layer, const char* name,
                                             Engine::UI::RectTransform& destination,
                                             const std::string& iconSprite) {
    Engine::GameObject& burst = layer.CreateChild(name);
    burst.AddComponent<Engine::UI::RectTransform>().Stretch();
    Views::ResourceAnimator::Parts parts;
    parts.destination = &destination;
    // The holder has no size, so the icons and bend points centred on it ring a single point and
    // move with it.
    parts.imagesHolder = &Point(burst, "Holder", {0.0f, 0.0f}, {0.0f, 0.0f});
    Engine::GameObject& holder = parts.imagesHolder->GetGameObject();
    // With 8 icons this is 45 degrees, so they stand at 15, 60, 105 and so on up to 330.
    const float turn = 360.0f / static_cast<float>(ICON_COUNT);
    for (int i = 0; i < ICON_COUNT; ++i) {
        const std::string index = std::to_string(i);
        const float degrees = FIRST_BEND_ANGLE + turn * static_cast<float>(i);
        Engine::UI::RectTransform& icon =
            Point(holder, "Icon " + index, OnRing(ICON_SPREAD, degrees), ICON_SIZE);
        auto& image = icon.GetGameObject().AddComponent<Engine::UI::Image>();
        // An icon in flight must not take taps meant for what lies under it.
        image.SetRaycastTarget(false);
        image.SetPreserveAspect(true);
        // The callback holds a reference to the image, so the image must still exist when the
        // picture is delivered.
        _art.WhenPainted(iconSprite, [&image](Engine::TextureHandle texture) {
            Engine::Sprite sprite;
            sprite.texture = texture;
            image.SetSprite(sprite);
        });
        parts.images.push_back(&image);
        // Icon and bend point share the angle at radius 26 and 320, so each bend lies straight
        // outwards from its icon.
        parts.lerpHelpPoints.push_back(
            &Point(holder, "Bend " + index, OnRing(BEND_RADIUS, degrees), {0.0f, 0.0f}));
        // Icon 0 gets 0.7 seconds and icon 7 gets 0.7 + 7 * 0.06 = 1.12.
        parts.times.push_back(FIRST_FLIGHT + FLIGHT_STEP * static_cast<float>(i));
    }
    parts.scaleCurve = ScaleCurve();
    parts.fadeCurve = FadeCurve();
    parts.maxScale = MAX_SCALE;
    return burst.AddComponent<Views::ResourceAnimator>(std::move(parts));
}

}  // namespace Scene
