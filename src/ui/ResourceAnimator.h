// A burst of reward icons over the world: each icon flies from where it stands to one
// interface element (a counter, a bar button) along a path bent by its own help point, growing
// and fading by two curves over its flight, and vanishes on arrival. Tutorial rewards, comets,
// asteroids and the away summary play one. Runs on the engine's game time.
#pragma once

#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Views {

class ResourceAnimator final : public Engine::Component {
public:
    // What the scene builder sets. Every icon needs its help point and its flight time.
    struct Parts {
        Engine::UI::RectTransform* destination = nullptr;  // where the icons fly to
        std::vector<Engine::UI::RectTransform*> lerpHelpPoints;
        Engine::AnimationCurve scaleCurve;  // over the flight's share, 0 to 1
        Engine::AnimationCurve fadeCurve;
        std::vector<Engine::UI::Image*> images;
        Engine::UI::RectTransform* imagesHolder = nullptr;  // the icons' parent: the origin
        float maxScale = 1.0f;                              // multiplies the scale curve
        std::vector<float> times;                           // seconds, one per icon
    };

    // Throws std::invalid_argument when a part is missing or an icon has no help point or time.
    explicit ResourceAnimator(Parts parts);

    // Moves the burst's origin to `screenPoint` (frame pixels, y down, as the world camera
    // gives them); the icons move with it.
    void SetImagesHolderPosition(Engine::Vector2 screenPoint);
    // Takes every icon's current place as its start, hides it, and lengthens the burst to the
    // longest flight time.
    void SetPositions();
    // Starts the burst now; during a burst it starts over from where the icons are.
    void Play();
    // Hides every icon and puts it back at its place in the holder.
    void ReturnImages();
    // Shows `sprite` on every icon (the resource a reward pays).
    void SetIcon(const Engine::Sprite& sprite);
    // Sends the icons to `destination` from now on (the counter of the currency paid).
    void SetDestination(Engine::UI::RectTransform& destination);

    bool IsPlaying() const { return _isPlaying; }
    const Parts& GetParts() const { return _parts; }

protected:
    void Awake() override;
    void Update() override;

private:
    Parts _parts;
    std::vector<Engine::Vector2> _startPositions;  // canvas units, one per icon
    std::vector<Engine::Vector2> _homePositions;   // anchored positions in the holder
    double _startTime = 0.0;
    float _maxTime = 0.0f;  // the longest flight met so far; never shrinks
    bool _isPlaying = false;
};

}  // namespace Views
