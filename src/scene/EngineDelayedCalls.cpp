// EngineDelayedCalls: IDelayedCalls on the tween manager's delayed calls.
#include "scene/EngineDelayedCalls.h"

#include <utility>

namespace Scene {

Core::Subscription EngineDelayedCalls::CallAfter(float seconds, std::function<void()> action) {
    Engine::Tween call = _tweens.DelayedCall(seconds, std::move(action));
    return Core::Subscription([call]() mutable { call.Kill(); });
}

}  // namespace Scene
