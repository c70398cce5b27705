// What a reward burst shows for each resource a reward can pay: the resource's picture, and the
// interface element its icons fly to (a currency's counter, say). Filled by the scene as the art is
// painted.
#pragma once

#include <map>
#include <string>

#include "engine/Sprite.h"

namespace Engine::UI {
class RectTransform;
}

namespace Views {

class ResourceAnimator;

class RewardIcons {
public:
    void Set(const std::string& resourceId, const Engine::Sprite& sprite);
    const Engine::Sprite* Find(const std::string& resourceId) const;  // null before painting
    void SetDestination(const std::string& resourceId, Engine::UI::RectTransform& destination);
    // Where every other resource flies.
    void SetDefaultDestination(Engine::UI::RectTransform& destination);
    // Puts the picture of `resourceId` on every icon of `burst` (nothing before painting) and
    // sends them to that resource's element.
    void ShowOn(ResourceAnimator& burst, const std::string& resourceId) const;

private:
    std::map<std::string, Engine::Sprite> _sprites;
    std::map<std::string, Engine::UI::RectTransform*> _destinations;
    Engine::UI::RectTransform* _defaultDestination = nullptr;
};

}  // namespace Views
