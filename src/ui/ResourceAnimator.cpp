// ResourceAnimator: the icons' bent flights, their scale and fade, and their return.
#include "ui/ResourceAnimator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/EngineContext.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Views {

namespace {

// Flies a set of icons from their current canvas places to one destination, each with its own bend
// and duration. Awake records where each icon belongs, Play captures the starts and the clock, and
// Update moves the icons until the longest flight time has passed and ReturnImages puts them back.
// Icons are hidden by this transparent colour and not by being switched off.
const Engine::Color HIDDEN{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

ResourceAnimator::ResourceAnimator(Parts parts) : _parts(std::move(parts)) {
    if (_parts.destination == nullptr || _parts.imagesHolder == nullptr) {
        throw std::invalid_argument("a burst needs a destination and an icon holder");
    }
    const std::size_t icons = _parts.images.size();
    // Longer lists are accepted and their extra items ignored; shorter ones are refused because
    // Update indexes all three lists by the icon's number.
    if (_parts.lerpHelpPoints.size() < icons || _parts.times.size() < icons) {
        throw std::invalid_argument("every burst icon needs a help point and a flight time");
    }
    for (std::size_t i = 0; i < icons; ++i) {
        if (_parts.images[i] == nullptr || _parts.lerpHelpPoints[i] == nullptr) {
            throw std::invalid_argument("a burst icon or help point is missing");
        }
    }
}

void ResourceAnimator::Awake() {
    // Sized here because SetPositions writes by index, so Awake has to run before Play.
    _startPositions.assign(_parts.images.size(), Engine::Vector2{});
    _homePositions.clear();
    for (Engine::UI::Image* image : _parts.images) {
        // Kept relative to the holder, so the places stay right after SetImagesHolderPosition
        // moves it.
        _homePositions.push_back(image->GetRectTransform().AnchoredPosition());
        image->SetColor(HIDDEN);
    }
}

void ResourceAnimator::SetImagesHolderPosition(Engine::Vector2 screenPoint) {
    const Engine::UI::Canvas* canvas = _parts.imagesHolder->GetCanvas();
    if (canvas != nullptr) {
        _parts.imagesHolder->SetCanvasPosition(canvas->ScreenToCanvas(screenPoint));
    }
}

void ResourceAnimator::SetPositions() {
    for (std::size_t i = 0; i < _parts.images.size(); ++i) {
        _startPositions[i] = _parts.images[i]->GetRectTransform().CanvasPosition();
        _parts.images[i]->SetColor(HIDDEN);
        _maxTime = std::max(_maxTime, _parts.times[i]);
    }
}

void ResourceAnimator::Play() {
    SetPositions();
    _startTime = Context().Time().TimeAsDouble();
    _isPlaying = true;
}

void ResourceAnimator::Update() {
    if (!_isPlaying) {
        return;
    }
    // Subtracted in double and only then narrowed, so a long running time does not coarsen the
    // small difference.
    const float elapsed = static_cast<float>(Context().Time().TimeAsDouble() - _startTime);
    if (elapsed > _maxTime) {
        _isPlaying = false;
        ReturnImages();
        return;
    }
    // Read again each frame, so the icons follow a destination that moves or is replaced by
    // SetDestination in mid-flight.
    const Engine::Vector2 destination = _parts.destination->CanvasPosition();
    for (std::size_t i = 0; i < _parts.images.size(); ++i) {
        Engine::UI::Image& image = *_parts.images[i];
        // With a flight time of 0 the first frame can give 0/0, a NaN; std::max with 0.0f as its
        // first argument then returns 0.0f. On later frames the division gives infinity, which
        // counts as arrived.
        const float t = std::max(0.0f, elapsed / _parts.times[i]);
        if (t > 1.0f) {
            image.SetColor(HIDDEN);  // arrived
            continue;
        }
        const float alpha = _parts.fadeCurve.Evaluate(t);
        const float scale = _parts.scaleCurve.Evaluate(t) * _parts.maxScale;
        image.SetColor({1.0f, 1.0f, 1.0f, alpha});
        const Engine::Vector2 start = _startPositions[i];
        // The three weights below add up to 1: at t = 0.5 they are 0.5 for the start, 0.25 for the
        // help point and 0.25 for the destination. The help point's weight is 0 at both ends and
        // never exceeds 0.25, so it bends the path without being a stop on it.
        const Engine::Vector2 help = _parts.lerpHelpPoints[i]->CanvasPosition();
        // lerp(lerp(start, help, t), lerp(start, destination, t), t)
        const Engine::Vector2 position =
            start * (1.0f - t) + help * (t * (1.0f - t)) + destination * (t * t);
        image.GetRectTransform().SetCanvasPosition(position);
        image.GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
}

// Does not clear _isPlaying, so a call during a burst lasts only until the next Update. The scale
// is left as it was, since Update sets it in the same step that shows an icon again.
void ResourceAnimator::ReturnImages() {
    for (std::size_t i = 0; i < _parts.images.size(); ++i) {
        _parts.images[i]->SetColor(HIDDEN);
        _parts.images[i]->GetRectTransform().SetAnchoredPosition(_homePositions[i]);
    }
}

void ResourceAnimator::SetIcon(const Engine::Sprite& sprite) {
    for (Engine::UI::Image* image : _parts.images) {
        image->SetSprite(sprite);
    }
}

void ResourceAnimator::SetDestination(Engine::UI::RectTransform& destination) {
    _parts.destination = &destination;
}

}  // namespace Views
