// The social layer's start and the game's time while the platform covers it.
#include "services/SocialSdkManager.h"

namespace Services {

// Starts the social layer, or reports activation at once when it is already up, and turns the
// layer's shown or hidden callback into running or stopped game time.
SocialSdkManager::SocialSdkManager(ISocialSdk& sdk, IGlobalTimeScale& timeScale, Core::Log& log)
    : _sdk(sdk),
      _timeScale(timeScale),
      _log(log),
      _self(std::make_shared<SocialSdkManager*>(this)) {}

void SocialSdkManager::Awake() {
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
        return;
    }
    // This object holds the only shared owner of _self, so lock() fails once it is destroyed.
    // Capturing this instead would leave a late callback with a dangling pointer.
    std::weak_ptr<SocialSdkManager*> self = _self;
    _sdk.Init(
        [self] {
            if (auto alive = self.lock()) {
                (*alive)->InitCallback();
            }
        },
        [self](bool isGameShown) {
            if (auto alive = self.lock()) {
                (*alive)->OnHideGame(isGameShown);
            }
        });
}

void SocialSdkManager::InitCallback() {
    if (_sdk.IsInitialized()) {
        _sdk.ActivateApp();
    } else {
        _log.Debug("Failed to Initialize the Social SDK");
    }
}

void SocialSdkManager::OnHideGame(bool isGameShown) {
    _timeScale.SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace Services
