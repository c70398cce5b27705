// Gives the simulation clock the application's pause and focus notices, and the frame's
// duration in game seconds.
#pragma once

#include "core/TimeService.h"
#include "engine/Component.h"

namespace Scene {

class TimeServiceHost final : public Engine::Component {
public:
    explicit TimeServiceHost(Core::TimeService& service) : _service(service) {}

protected:
    void OnApplicationPause(bool paused) override { _service.OnApplicationPause(paused); }
    void OnApplicationFocus(bool focused) override { _service.OnApplicationFocus(focused); }

private:
    Core::TimeService& _service;
};

}  // namespace Scene
