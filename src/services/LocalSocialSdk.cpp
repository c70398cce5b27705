// The built-in social layer: ready at once.
#include "services/LocalSocialSdk.h"

#include <utility>

namespace Services {

// Init keeps the hide/show handler that NotifyGameShown calls later; without a handler a
// notification does nothing.
void LocalSocialSdk::Init(std::function<void()> onInitComplete,
                          std::function<void(bool)> onHideGame) {
    // Set before the callback, so onInitComplete already finds the layer initialised.
    _initialized = true;
    _onHideGame = std::move(onHideGame);
    if (onInitComplete) {
        onInitComplete();
    }
}

void LocalSocialSdk::NotifyGameShown(bool isGameShown) const {
    if (_onHideGame) {
        _onHideGame(isGameShown);
    }
}

}  // namespace Services
