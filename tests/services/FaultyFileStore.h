// Real files with faults on request, for the save file's fault tests: a full disk (the
// write stops half-way), a read-only folder, a failing rename, and a crash (the process
// dies at a chosen step, nothing after it runs).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "persistence/PosixFileStore.h"

namespace SaveTest {

// Thrown where the simulated process dies; nothing of the operation has happened.
struct SimulatedCrash : std::runtime_error {
    SimulatedCrash() : std::runtime_error("simulated crash") {}
};

class FaultyFileStore final : public Persistence::IFileStore {
public:
    bool diskFull = false;  // writes put half their bytes down, then fail
    bool readOnly = false;  // writes, renames and removals fail
    int failRename = 0;     // the n-th rename from now fails (1: the next one)
    int crashAtRename = 0;  // the process dies at the n-th rename from now
    bool crashBeforeWrite = false;
    int renames = 0;  // renames done

    bool Exists(const std::string& path) const override { return _real.Exists(path); }
    Presence Locate(const std::string& path, std::string& error) const override {
        return _real.Locate(path, error);
    }
    bool Read(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes,
              std::string& error) const override {
        return _real.Read(path, maxBytes, bytes, error);
    }
    bool WriteDurably(const std::string& path, std::span<const std::uint8_t> bytes,
                      std::string& error) override {
        if (crashBeforeWrite) {
            throw SimulatedCrash();
        }
        if (readOnly) {
            error = "cannot create " + path + ": Read-only file system";
            return false;
        }
        if (diskFull) {
            _real.WriteDurably(path, bytes.first(bytes.size() / 2), error);
            error = "cannot write " + path + ": No space left on device";
            return false;
        }
        return _real.WriteDurably(path, bytes, error);
    }
    bool Rename(const std::string& from, const std::string& to, std::string& error) override {
        if (crashAtRename > 0 && --crashAtRename == 0) {
            throw SimulatedCrash();
        }
        if (readOnly || (failRename > 0 && --failRename == 0)) {
            error = "cannot rename " + from + ": Read-only file system";
            return false;
        }
        ++renames;
        return _real.Rename(from, to, error);
    }
    bool Remove(const std::string& path, std::string& error) override {
        if (readOnly) {
            error = "cannot remove " + path + ": Read-only file system";
            return false;
        }
        return _real.Remove(path, error);
    }
    bool SyncFolder(const std::string& folder, std::string& error) override {
        return _real.SyncFolder(folder, error);
    }

private:
    Persistence::PosixFileStore _real;
};

}  // namespace SaveTest
