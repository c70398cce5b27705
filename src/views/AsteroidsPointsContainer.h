// The places an asteroid may wait at: the active objects below this one, handed to the
// asteroids service before the first frame's asteroid pass; the container then hides itself.
#pragma once

#include "engine/Component.h"

namespace Services {
class AsteroidsService;
}

namespace Views {

class AsteroidsPointsContainer final : public Engine::Component {
public:
    void Init(Services::AsteroidsService& asteroidsService);

protected:
    void Start() override;

private:
    Services::AsteroidsService* _asteroidsService = nullptr;
};

}  // namespace Views
