// Drives the update dispatcher from the engine: its frame step among the components' frame
// steps, its after-frame step after them, and its fixed step at every fixed step.
#pragma once

#include "core/UpdateService.h"
#include "engine/Component.h"

namespace Scene {

class UpdateServiceHost final : public Engine::Component {
public:
    explicit UpdateServiceHost(Core::UpdateService& service) : _service(service) {}

protected:
    void Update() override { _service.Update(); }
    void LateUpdate() override { _service.LateUpdate(); }
    void FixedUpdate() override;

private:
    Core::UpdateService& _service;
};

}  // namespace Scene
