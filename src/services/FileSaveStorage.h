// The save record kept in "global.save" in the persistent data folder, written so that no
// fault loses the last good save: a new save goes to a temporary file that is flushed, the
// previous file becomes "global.save.bak", and the new one is renamed into place. A file
// that cannot be read is renamed aside (never deleted or written over) and the backup is
// tried in its place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/IWallClock.h"
#include "core/Log.h"
#include "persistence/IFileStore.h"
#include "services/GlobalSaveGraph.h"
#include "services/ISaveStorage.h"

namespace Services {

class FileSaveStorage final : public ISaveStorage {
public:
    static constexpr std::string_view FILE_NAME = "global.save";
    static constexpr std::string_view BACKUP_SUFFIX = ".bak";
    static constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";
    // Unreadable files are renamed to "<name>.corrupt-YYYYMMDD-HHMMSS" (UTC).
    static constexpr std::string_view CORRUPT_SUFFIX = ".corrupt-";
    // Far above any real save (a full game is some tens of kilobytes); a larger file is
    // taken for damaged rather than read.
    static constexpr std::size_t MAX_FILE_BYTES = 16u << 20;

    // `dataFolder` is the application's persistent data folder; the clock dates kept-aside
    // files.
    FileSaveStorage(Persistence::IFileStore& files, std::string dataFolder,
                    const Core::IWallClock& clock, Core::Log& log);

    // The save file: the data folder followed by "/global.save".
    const std::string& GLOBAL_SAVE_PATH() const { return _savePath; }
    const std::string& BackupPath() const { return _backupPath; }
    const std::string& TemporaryPath() const { return _temporaryPath; }

    // The save file, else the backup. Failed when something is stored but neither can be
    // read; each unreadable file has then been kept aside.
    LoadResult Load() override;
    // False, with the previous save still in place, when any step fails.
    bool Store(const Entities::GlobalSave& save) override;
    std::string Location() const override { return _savePath; }

private:
    // Reads one file into a record; logs "Loading from file @ " first.
    GlobalSaveGraph::ReadResult TryLoad(const std::string& path);
    // Renames an unreadable file aside; true when it is out of the way.
    bool KeepAside(const std::string& path);
    // The first free "<path>.corrupt-<stamp>", then "-2", "-3" and on.
    std::string CorruptName(const std::string& path) const;
    void DropTemporary();

    GlobalSaveGraph _format;
    Persistence::IFileStore& _files;
    std::string _folder;
    std::string _savePath;
    std::string _backupPath;
    std::string _temporaryPath;
    const Core::IWallClock& _clock;
    Core::Log& _log;
    // The save file could not be read nor moved aside: the next save replaces it instead of
    // turning it into the backup, so the backup stays a readable one.
    bool _saveFileUnreadable = false;
};

}  // namespace Services
