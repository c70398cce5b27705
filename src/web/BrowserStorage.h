// The persistent data folder in a browser: a folder of the page's file system mounted on the
// browser's storage (IndexedDB). Its files are read in once at start (asynchronously: poll
// State), and every Flush copies the folder's changes back out; flushes asked for while one
// is under way are merged into one more after it.
#pragma once

#include <string>

namespace Web {

class BrowserStorage {
public:
    enum class State {
        Loading,      // the stored files are being read in
        Ready,        // the folder holds what was stored
        Unavailable,  // the browser keeps no storage for us: the game runs, but forgets
    };

    // Mounts the storage at `folder` (created when missing) and starts reading it in.
    explicit BrowserStorage(std::string folder);
    BrowserStorage(const BrowserStorage&) = delete;
    BrowserStorage& operator=(const BrowserStorage&) = delete;

    State Current() const;
    // Why the storage is unavailable, for the log.
    std::string Failure() const;
    const std::string& Folder() const { return _folder; }
    // Copies the folder's changes to the browser's storage (once it is ready).
    void Flush();

private:
    std::string _folder;
};

}  // namespace Web
