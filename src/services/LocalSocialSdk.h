// The social layer a build without a platform's SDK uses: it is ready at once, counts the
// activations it is told of and can relay the platform's hide/show notification.
#pragma once

#include <cstdint>
#include <functional>

#include "services/ISocialSdk.h"

namespace Services {

class LocalSocialSdk final : public ISocialSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    // Becomes initialised and calls `onInitComplete` before returning.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame) override;
    void ActivateApp() override { ++_activations; }

    int32_t Activations() const { return _activations; }
    // Passes a hide (false) or show (true) of the game to the handler given at Init, if any.
    void NotifyGameShown(bool isGameShown) const;

private:
    bool _initialized = false;
    int32_t _activations = 0;
    std::function<void(bool)> _onHideGame;
};

}  // namespace Services
