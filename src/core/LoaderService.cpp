// LoaderService: the quit save and the periodic autosave.
#include "core/LoaderService.h"

#include "engine/EngineContext.h"
#include "services/PlayerSavesService.h"

namespace Core {

void LoaderService::Init(TimeService& timeService, Services::PlayerSavesService& service) {
    _timeService = &timeService;
    _savesService = &service;
}

void LoaderService::SaveWithClockTime() {
    if (_savesService == nullptr || _savesService->GlobalSave() == nullptr) {
        return;
    }
    _savesService->SetLastUpdatedTime(_timeService->CurrentTime());
    _savesService->SaveCurrentData();
    _sinceSave = 0.0f;
}

void LoaderService::Update() {
    if (_timeService == nullptr || _timeService->IsPaused()) {
        return;
    }
    _sinceSave += Context().Time().UnscaledDeltaTime();
    if (_sinceSave >= AUTOSAVE_SECONDS) {
        SaveWithClockTime();
    }
}

void LoaderService::OnApplicationQuit() {
    SaveWithClockTime();
}

// The clock saves on pause and focus loss itself; the autosave count starts again from there.
void LoaderService::OnApplicationPause(bool paused) {
    if (paused) {
        _sinceSave = 0.0f;
    }
}

void LoaderService::OnApplicationFocus(bool focused) {
    if (!focused) {
        _sinceSave = 0.0f;
    }
}

}  // namespace Core
