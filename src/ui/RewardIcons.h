// The pictures of the resources a reward can pay, by resource id, so that a reward burst shows
// what the player won. Filled by the scene as the art is painted.
#pragma once

#include <map>
#include <string>

#include "engine/Sprite.h"

namespace Views {

class ResourceAnimator;

class RewardIcons {
public:
    void Set(const std::string& resourceId, const Engine::Sprite& sprite);
    const Engine::Sprite* Find(const std::string& resourceId) const;  // null before painting
    // Puts the picture of `resourceId` on every icon of `burst` (nothing before painting).
    void ShowOn(ResourceAnimator& burst, const std::string& resourceId) const;

private:
    std::map<std::string, Engine::Sprite> _sprites;
};

}  // namespace Views
