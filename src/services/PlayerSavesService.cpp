// PlayerSavesService: loading or creating the record, and writing it through the storage.
#include "services/PlayerSavesService.h"

#include <utility>

namespace Services {

// Holds one save record in memory between the storage and the services that use it. Loading sets
// the record and then announces it; saving first lets the registered task writer refresh the
// record, then hands it to the storage.
PlayerSavesService::PlayerSavesService(ISaveStorage& storage, Core::Log& log)
    : _storage(storage), _log(log) {}

void PlayerSavesService::LoadPlayerData(bool& isFirstLaunch) {
    isFirstLaunch = true;
    ISaveStorage::LoadResult loaded = _storage.Load();
    if (loaded.Status == ISaveStorage::LoadStatus::Loaded && loaded.Save != nullptr) {
        _globalSave = std::move(loaded.Save);
        isFirstLaunch = false;
        // Raised only once the record is in place, because a listener such as the task service
        // reads it inside its handler.
        OnSaveLoaded.Raise();
        _log.Info("Read player data");
        return;
    }
    if (loaded.Status == ISaveStorage::LoadStatus::Failed) {
        _log.Error("The save could not be read ({}); starting a new game", loaded.Reason);
    }
    // A load that is neither Loaded nor Failed also ends here, without an error line.
    _globalSave = Entities::GlobalSave::CreateNewGame();
    OnSaveLoaded.Raise();
    _log.Info("Create player data");
}

bool PlayerSavesService::SaveRecord() {
    if (_globalSave == nullptr) {
        return false;
    }
    if (_taskService != nullptr) {
        _taskService->WriteCurrenTaskToSave();
    }
    return _storage.Store(*_globalSave);
}

void PlayerSavesService::SetLastUpdatedTime(std::int64_t unixSeconds) {
    if (_globalSave != nullptr) {
        _globalSave->LastUpdatedTime = unixSeconds;
    }
}

}  // namespace Services
