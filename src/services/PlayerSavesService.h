// Holds the save record that every service reads and changes, loads it (or creates a new
// game) at start and writes it on pause, focus loss and quit, through a save storage.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Event.h"
#include "core/IClockSaves.h"
#include "core/Log.h"
#include "entities/GlobalSave.h"
#include "services/ISaveStorage.h"
#include "services/ITaskSaveWriter.h"

namespace Services {

class PlayerSavesService final : public Core::IClockSaves {
public:
    PlayerSavesService(ISaveStorage& storage, Core::Log& log);
    PlayerSavesService(const PlayerSavesService&) = delete;
    PlayerSavesService& operator=(const PlayerSavesService&) = delete;

    // Loads the stored record, or creates a new game's when none can be read; then raises
    // OnSaveLoaded. `isFirstLaunch` is true unless a stored record was read.
    void LoadPlayerData(bool& isFirstLaunch);
    // Lets the task service bring the record's tasks up to date, then stores the record.
    // False when there is no record or the storage could not write it.
    bool SaveRecord();
    void SaveCurrentData() override { SaveRecord(); }
    void SetLastUpdatedTime(std::int64_t unixSeconds) override;

    void Register(ITaskSaveWriter& taskService) { _taskService = &taskService; }

    // The save file's path: the persistent data folder followed by "/global.save".
    std::string GLOBAL_SAVE_PATH() const { return _storage.Location(); }

    // The current record; null until LoadPlayerData runs.
    Entities::GlobalSave* GlobalSave() { return _globalSave.get(); }
    const Entities::GlobalSave* GlobalSave() const { return _globalSave.get(); }

    Core::Event<> OnSaveLoaded;

private:
    ISaveStorage& _storage;
    Core::Log& _log;
    ITaskSaveWriter* _taskService = nullptr;
    std::unique_ptr<Entities::GlobalSave> _globalSave;
};

}  // namespace Services
