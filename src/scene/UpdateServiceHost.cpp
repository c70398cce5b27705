// UpdateServiceHost: the dispatcher's three phases on engine callbacks.
#include "scene/UpdateServiceHost.h"

#include "engine/EngineTime.h"

namespace Scene {

void UpdateServiceHost::FixedUpdate() {
    _service.FixedUpdate(Engine::EngineTime::FIXED_DELTA_TIME);
}

}  // namespace Scene
