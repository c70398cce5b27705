// One comet lane: its first point is where comets enter, its second where they leave (further
// points are ignored). The points are the lane object's descendants, hidden once collected.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace Views {

class CometSpawnPair final : public Engine::Component {
public:
    const std::vector<Engine::Transform*>& Points() const { return _points; }

protected:
    void Awake() override;  // collects the points and hides them

private:
    std::vector<Engine::Transform*> _points;
};

}  // namespace Views
