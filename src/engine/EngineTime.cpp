// EngineTime: advancing the game clock one frame at a time.
#include "engine/EngineTime.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void EngineTime::BeginFrame(float unscaledSeconds) {
    const float real = std::isfinite(unscaledSeconds) ? std::max(unscaledSeconds, 0.0f) : 0.0f;
    _unscaledDeltaTime = std::min(real, MAX_DELTA_TIME);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
}

void EngineTime::SetTimeScale(float scale) {
    _timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 0.0f;
}

}  // namespace Engine
