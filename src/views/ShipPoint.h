// One end of a cargo ship's route, found by name by its planet view; its marker is only for
// whoever lays out the scene and hides when the game runs.
#pragma once

#include "engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Views {

class ShipPoint final : public Engine::Component {
public:
    explicit ShipPoint(Engine::GameObject* debugView = nullptr) : _debugView(debugView) {}

protected:
    void Awake() override;

private:
    Engine::GameObject* _debugView;
};

}  // namespace Views
