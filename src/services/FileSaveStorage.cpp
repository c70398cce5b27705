// The save record kept in "global.save", written so that no fault loses the last good save.
#include "services/FileSaveStorage.h"

#include <utility>
#include <vector>

namespace Services {

namespace {

// "YYYYMMDD-HHMMSS" of a Unix second, in UTC (days to civil date after H. Hinnant).
std::string UtcStamp(std::int64_t unixSeconds) {
    // Division truncates toward zero, so a time before 1970 leaves a negative remainder. Second -1
    // gives day 0 and -1 seconds, which the correction turns into day -1 and 86399 seconds:
    // 23:59:59 on 31 December 1969.
    std::int64_t days = unixSeconds / 86400;
    std::int64_t seconds = unixSeconds % 86400;
    if (seconds < 0) {
        seconds += 86400;
        --days;
    }
    // Moves day 0 to 1 March of year 0. With years starting in March the leap day is the last day
    // of its year, so it shifts no month.
    days += 719468;
    // An era is 400 years, or 146097 days. The adjustment for negative days makes the division
    // round down.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March as 0, and each run of five takes 153 days. For 29 February 2000,
    // dayOfYear is 365, so the index is 1827 / 153 = 11, the day 365 - 337 + 1 = 29 and the month
    // 11 - 9 = 2. January and February belong to the next civil year, hence the 1 added below.
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    const std::int64_t day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const std::int64_t month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", year, month, day, seconds / 3600,
                       seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Members are initialized in the order they are declared, and each path is built from an earlier
// one: keep the folder before the save path, and that before the other two.
FileSaveStorage::FileSaveStorage(Persistence::IFileStore& files, std::string dataFolder,
                                 const Core::IWallClock& clock, Core::Log& log)
    : _files(files),
      _folder(std::move(dataFolder)),
      _savePath(_folder + "/" + std::string(FILE_NAME)),
      _backupPath(_savePath + std::string(BACKUP_SUFFIX)),
      _temporaryPath(_savePath + std::string(TEMPORARY_SUFFIX)),
      _clock(clock),
      _log(log) {}

ISaveStorage::LoadResult FileSaveStorage::Load() {
    LoadResult result;
    std::string lookError;
    const Persistence::IFileStore::Presence presence = _files.Locate(_savePath, lookError);
    // Kept apart from an absent file: answering NoSave here would present a folder that cannot be
    // read as a first launch.
    if (presence == Persistence::IFileStore::Presence::Unknown) {
        // Whatever the folder holds stays as it is; a save that gets through later makes any
        // old file there the backup, as every save does.
        _log.Info("Loading from file @ {}", _savePath);
        result.Status = LoadStatus::Failed;
        result.Reason = "the data folder " + _folder + " cannot be read: " + lookError;
        return result;
    }
    const bool saveExists = presence == Persistence::IFileStore::Presence::Present;
    const bool backupExists = _files.Exists(_backupPath);
    if (!saveExists && !backupExists) {
        // The normal first launch: nothing stored yet.
        _log.Info("Loading from file @ {}", _savePath);
        result.Status = LoadStatus::NoSave;
        return result;
    }
    std::string reasons;
    if (saveExists) {
        GlobalSaveGraph::ReadResult read = TryLoad(_savePath);
        if (read.Save != nullptr) {
            result.Status = LoadStatus::Loaded;
            result.Save = std::move(read.Save);
            return result;
        }
        _log.Error("The save file {} cannot be read: {}", _savePath, read.Error);
        // When the file could not be moved away, Store must not rotate it over the backup that may
        // be loaded just below.
        _saveFileUnreadable = !KeepAside(_savePath);
        reasons = _savePath + ": " + read.Error;
    } else {
        _log.Info("Loading from file @ {}", _savePath);
        _log.Warning("There is no save file at {}, only its backup", _savePath);
    }
    if (backupExists) {
        GlobalSaveGraph::ReadResult read = TryLoad(_backupPath);
        if (read.Save != nullptr) {
            _log.Warning("Read the backup {} in place of the save file", _backupPath);
            result.Status = LoadStatus::Loaded;
            result.Save = std::move(read.Save);
            return result;
        }
        _log.Error("The backup {} cannot be read: {}", _backupPath, read.Error);
        // The result is not needed: a backup left in place is replaced by the next save that
        // rotates.
        KeepAside(_backupPath);
        reasons += (reasons.empty() ? "" : "; ") + _backupPath + ": " + read.Error;
    }
    result.Status = LoadStatus::Failed;
    result.Reason = "neither the save file nor its backup can be read (" + reasons + ")";
    return result;
}

// The order protects the data: the new bytes are durable under the temporary name before the old
// save is touched, and the old save has become the backup before the new one takes its name.
bool FileSaveStorage::Store(const Entities::GlobalSave& save) {
    _log.Info("Saving to file @ {}", _savePath);
    const std::vector<std::uint8_t> bytes = _format.Write(save);
    std::string error;
    if (!_files.WriteDurably(_temporaryPath, bytes, error)) {
        _log.Error("The save could not be written ({}); the previous save is kept", error);
        DropTemporary();
        return false;
    }
    // The previous save becomes the backup, unless it is the unreadable file found at start.
    const bool rotate = !_saveFileUnreadable && _files.Exists(_savePath);
    // A stop between this rename and the next leaves no save file, only the backup, which Load
    // accepts with a warning.
    if (rotate && !_files.Rename(_savePath, _backupPath, error)) {
        _log.Error("The save could not be put in place ({}); the previous save is kept", error);
        DropTemporary();
        return false;
    }
    if (!_files.Rename(_temporaryPath, _savePath, error)) {
        _log.Error("The save could not be put in place ({}); the previous save is kept", error);
        std::string restoreError;
        // Undoes the rotation, so the previous save gets its own name back. Without a rotation
        // there is nothing to undo.
        if (rotate && !_files.Rename(_backupPath, _savePath, restoreError)) {
            _log.Error("The previous save stays as {} ({})", _backupPath, restoreError);
        }
        DropTemporary();
        return false;
    }
    // Cleared before the folder is synced: the file now at the save path is the new one, so the
    // next save may rotate it even if the sync fails.
    _saveFileUnreadable = false;
    if (!_files.SyncFolder(_folder, error)) {
        _log.Error("The save was written but may not survive a power loss ({})", error);
        return false;
    }
    return true;
}

GlobalSaveGraph::ReadResult FileSaveStorage::TryLoad(const std::string& path) {
    _log.Info("Loading from file @ {}", path);
    std::vector<std::uint8_t> bytes;
    std::string error;
    // A failed read comes back like a failed parse, with no record and an error text, so Load
    // treats both alike.
    if (!_files.Read(path, MAX_FILE_BYTES, bytes, error)) {
        GlobalSaveGraph::ReadResult result;
        result.Error = error;
        return result;
    }
    return _format.Read(bytes);
}

bool FileSaveStorage::KeepAside(const std::string& path) {
    const std::string aside = CorruptName(path);
    std::string error;
    if (_files.Rename(path, aside, error)) {
        _log.Warning("Kept the unreadable file aside as {}", aside);
        return true;
    }
    _log.Error("Could not keep {} aside ({}); the next save will replace it", path, error);
    return false;
}

// The clock's microseconds are cut to seconds. A name looks like
// "global.save.corrupt-20000229-000000", and "-2" is appended if that one is taken.
std::string FileSaveStorage::CorruptName(const std::string& path) const {
    const std::string base =
        path + std::string(CORRUPT_SUFFIX) + UtcStamp(_clock.NowMicroseconds() / 1'000'000);
    if (!_files.Exists(base)) {
        return base;
    }
    // The folder holds finitely many files, so a free number comes: an unreadable file is
    // always kept aside, however many of this second's names are taken.
    for (std::uint64_t n = 2;; ++n) {
        const std::string numbered = base + "-" + std::to_string(n);
        if (!_files.Exists(numbered)) {
            return numbered;
        }
    }
}

// A failure is ignored because Load does not look at the temporary file, so a leftover one cannot
// be taken for a save.
void FileSaveStorage::DropTemporary() {
    std::string ignored;
    _files.Remove(_temporaryPath, ignored);
}

}  // namespace Services
