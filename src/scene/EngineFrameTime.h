// The engine's frame duration (game seconds, scaled) as the rules see it.
#pragma once

#include "core/IFrameTime.h"
#include "engine/EngineTime.h"

namespace Scene {

class EngineFrameTime final : public Core::IFrameTime {
public:
    explicit EngineFrameTime(const Engine::EngineTime& time) : _time(time) {}
    float DeltaTime() const override { return _time.DeltaTime(); }

private:
    const Engine::EngineTime& _time;
};

}  // namespace Scene
