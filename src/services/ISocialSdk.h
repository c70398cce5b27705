// The social platform's layer as the game uses it: start it, and tell it the app is active.
#pragma once

#include <functional>

namespace Services {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the layer; `onInitComplete` runs when it is done (successfully or not) and
    // `onHideGame(isGameShown)` whenever the platform covers or uncovers the game.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool)> onHideGame) = 0;
    virtual void ActivateApp() = 0;  // reports that the app was started or resumed
};

}  // namespace Services
