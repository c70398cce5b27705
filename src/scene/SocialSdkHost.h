// Places the social platform's manager in the scene: it starts the platform's layer when the
// scene wakes, as the manager expects of the component that carries it.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "services/SocialSdkManager.h"

namespace Scene {

class SocialSdkHost final : public Engine::Component {
public:
    SocialSdkHost(Services::ISocialSdk& sdk, Services::IGlobalTimeScale& timeScale, Core::Log& log)
        : _manager(sdk, timeScale, log) {}

    Services::SocialSdkManager& Manager() { return _manager; }

protected:
    void Awake() override { _manager.Awake(); }

private:
    Services::SocialSdkManager _manager;
};

}  // namespace Scene
