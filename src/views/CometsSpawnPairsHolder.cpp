// CometsSpawnPairsHolder: the lanes, collected and registered.
#include "views/CometsSpawnPairsHolder.h"

#include "engine/GameObject.h"
#include "services/CometsService.h"
#include "views/CometSpawnPair.h"

namespace Views {

void CometsSpawnPairsHolder::Init(Services::CometsService& service) {
    _service = &service;
}

void CometsSpawnPairsHolder::Start() {
    std::vector<CometSpawnPair*> pairs;
    GetGameObject().GetComponentsInChildren<CometSpawnPair>(pairs);
    // The search fills a vector of mutable pointers while Pairs() exposes const ones, so the
    // elements are copied across.
    _pairs.assign(pairs.begin(), pairs.end());
    if (_service != nullptr) {
        // Registered after the list is filled, so the service finds the lanes in Pairs().
        _service->Register(*this);
    }
}

}  // namespace Views
