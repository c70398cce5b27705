// The engine's global time scale as the rules' time scale: 0 stops game time (the social
// platform covering the game), 1 runs it.
#pragma once

#include "engine/EngineTime.h"
#include "services/IGlobalTimeScale.h"

namespace Scene {

class EngineTimeScale final : public Services::IGlobalTimeScale {
public:
    explicit EngineTimeScale(Engine::EngineTime& time) : _time(time) {}
    void SetTimeScale(float scale) override { _time.SetTimeScale(scale); }

private:
    Engine::EngineTime& _time;
};

}  // namespace Scene
