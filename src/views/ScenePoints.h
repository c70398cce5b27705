// The places marked by a scene object's descendants: lanes and asteroid places are empty
// objects whose positions the scene sets.
#pragma once

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Views {

class ScenePoints {
public:
    // Every descendant of `object` that is active itself (not `object`), in hierarchy order.
    static std::vector<Engine::Transform*> ActiveBelow(const Engine::GameObject& object);
};

}  // namespace Views
