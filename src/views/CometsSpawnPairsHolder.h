// Every comet lane of the scene: the active lanes below this object, handed to the comets
// service before the first frame's comets pass.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace Services {
class CometsService;
}

namespace Views {

class CometSpawnPair;

class CometsSpawnPairsHolder final : public Engine::Component {
public:
    void Init(Services::CometsService& service);
    const std::vector<const CometSpawnPair*>& Pairs() const { return _pairs; }

protected:
    // Runs before any frame's per-frame passes, once every lane has collected its points.
    void Start() override;

private:
    Services::CometsService* _service = nullptr;
    std::vector<const CometSpawnPair*> _pairs;
};

}  // namespace Views
