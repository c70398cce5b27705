// Writes the save when the application quits, with the clock's time as the last-updated
// time, and every AUTOSAVE_SECONDS of play by the same rule, so that a crash or a killed
// process loses at most that much and the next start catches up from the autosave.
#pragma once

#include "core/TimeService.h"
#include "engine/Component.h"

namespace Services {
class PlayerSavesService;
}

namespace Core {

class LoaderService final : public Engine::Component {
public:
    static constexpr float AUTOSAVE_SECONDS = 30.0f;  // of play, in real (unscaled) time

    void Init(TimeService& timeService, Services::PlayerSavesService& service);

    // The quit save: LastUpdatedTime = the clock's CurrentTime, then the file.
    void SaveWithClockTime();
    float SecondsSinceSave() const { return _sinceSave; }

protected:
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    TimeService* _timeService = nullptr;
    Services::PlayerSavesService* _savesService = nullptr;
    float _sinceSave = 0.0f;
};

}  // namespace Core
