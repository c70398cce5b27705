// ScenePoints: a walk over an object's descendants in hierarchy order.
#include "views/ScenePoints.h"

#include "engine/GameObject.h"

namespace Views {

namespace {

void Collect(const Engine::GameObject& object, std::vector<Engine::Transform*>& points) {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::GameObject& child = object.Child(i);
        if (child.ActiveSelf()) {
            points.push_back(&child.GetTransform());
            Collect(child, points);
        }
    }
}

}  // namespace

std::vector<Engine::Transform*> ScenePoints::ActiveBelow(const Engine::GameObject& object) {
    std::vector<Engine::Transform*> points;
    Collect(object, points);
    return points;
}

}  // namespace Views
