// Starts the social platform's layer when the scene loads and reports the app's activation
// to it; while the platform covers the game, game time stands still. The scene component
// that carries it calls Awake once, when it is created.
#pragma once

#include <memory>

#include "core/Log.h"
#include "services/IGlobalTimeScale.h"
#include "services/ISocialSdk.h"

namespace Services {

class SocialSdkManager {
public:
    SocialSdkManager(ISocialSdk& sdk, IGlobalTimeScale& timeScale, Core::Log& log);
    SocialSdkManager(const SocialSdkManager&) = delete;
    SocialSdkManager& operator=(const SocialSdkManager&) = delete;

    // Reports activation when the layer is already up, otherwise starts it with InitCallback
    // and OnHideGame as its handlers (the layer may call them after this object is gone: they
    // then do nothing).
    void Awake();
    // Reports activation when the layer came up; logs the failure otherwise.
    void InitCallback();
    // Time scale 1 while the game is shown, 0 while it is hidden.
    void OnHideGame(bool isGameShown);

private:
    ISocialSdk& _sdk;
    IGlobalTimeScale& _timeScale;
    Core::Log& _log;
    std::shared_ptr<SocialSdkManager*> _self;  // the handlers given to the layer watch it
};

}  // namespace Services
