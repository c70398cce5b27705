// RewardIcons: a map of painted icons.
#include "ui/RewardIcons.h"

#include "ui/ResourceAnimator.h"

namespace Views {

// Keeps sprites and borrowed destination pointers in two separate maps keyed by resource id, so an
// id may have either without the other, and setting it again replaces its entry. ShowOn reads both
// maps.
void RewardIcons::Set(const std::string& resourceId, const Engine::Sprite& sprite) {
    _sprites[resourceId] = sprite;
}

const Engine::Sprite* RewardIcons::Find(const std::string& resourceId) const {
    const auto found = _sprites.find(resourceId);
    // The pointer leads into the map's own element, so adding other ids leaves it valid.
    return found == _sprites.end() ? nullptr : &found->second;
}

void RewardIcons::SetDestination(const std::string& resourceId,
                                 Engine::UI::RectTransform& destination) {
    _destinations[resourceId] = &destination;
}

void RewardIcons::ShowOn(ResourceAnimator& burst, const std::string& resourceId) const {
    if (const Engine::Sprite* sprite = Find(resourceId)) {
        burst.SetIcon(*sprite);
    }
    // Looked up even when no sprite was found, so the burst still gets its destination.
    const auto destination = _destinations.find(resourceId);
    if (destination != _destinations.end()) {
        burst.SetDestination(*destination->second);
    } else if (_defaultDestination != nullptr) {
        burst.SetDestination(*_defaultDestination);
    }
}

void RewardIcons::SetDefaultDestination(Engine::UI::RectTransform& destination) {
    _defaultDestination = &destination;
}

}  // namespace Views
