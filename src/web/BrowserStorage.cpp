// BrowserStorage: IDBFS mounted on a folder, synchronised in each direction by FS.syncfs.
#include "web/BrowserStorage.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// The state lives on the page's module object, where the tests can read how many flushes
// have reached the browser's storage ("flushes").
EM_JS(void, oh_storage_mount, (const char* folder), {
    const path = UTF8ToString(folder);
    const storage = {ready : false, failed : "", busy : false, again : false, flushes : 0};
    Module["ohStorage"] = storage;
    try {
        // The mount point has to exist before IDBFS can be mounted on it.
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (error) {
        // Ready here means that the attempt is over, not that it worked; with a failure text set,
        // the state reads as 2 instead of staying at loading.
        storage.ready = true;
        storage.failed = String(error);
        return;
    }
    FS.syncfs(
        true, function(error) {
            storage.ready = true;
            if (error) {
                storage.failed = String(error);
            }
        });
});

// The numbers are a contract with Current: 0 still loading, 1 loaded, 2 failed.
EM_JS(int, oh_storage_state, (), {
    const storage = Module["ohStorage"];
    if (!storage || !storage.ready) {
        return 0;
    }
    return storage.failed ? 2 : 1;
});

// Returns a malloc'd, null-terminated copy that the caller must free; with no failure it is an
// empty string.
EM_JS(char*, oh_storage_failure, (), {
    const storage = Module["ohStorage"];
    const text = storage && storage.failed ? storage.failed : "";
    const bytes = lengthBytesUTF8(text) + 1;
    const out = _malloc(bytes);
    stringToUTF8(text, out, bytes);
    return out;
});

// A request before loading ends is dropped, not queued: syncing outwards makes the stored copy
// match memory, so a folder not yet filled could erase saved files.
EM_JS(void, oh_storage_flush, (), {
    const storage = Module["ohStorage"];
    if (!storage || !storage.ready || storage.failed) {
        return;
    }
    if (storage.busy) {
        // Requests during a write merge into one: three calls while busy cause a single further
        // run.
        storage.again = true;
        return;
    }
    const run = function() {
        storage.busy = true;
        // Cleared before the sync starts, so a request arriving during it is kept for the next
        // run.
        storage.again = false;
        FS.syncfs(
            false, function(error) {
                storage.busy = false;
                if (error) {
                    // A failed write is only logged and leaves the state ready, so later flushes
                    // try again.
                    console.error("storage: writing to the browser's storage failed: " + error);
                } else {
                    storage.flushes += 1;
                }
                if (storage.again) {
                    run();
                }
            });
    };
    run();
});

}  // namespace

namespace Web {

// Returns while the stored files are still being loaded; wait until Current leaves Loading before
// reading the folder.
BrowserStorage::BrowserStorage(std::string folder) : _folder(std::move(folder)) {
    oh_storage_mount(_folder.c_str());
}

BrowserStorage::State BrowserStorage::Current() const {
    switch (oh_storage_state()) {
        case 0:
            return State::Loading;
        case 1:
            return State::Ready;
        default:
            return State::Unavailable;
    }
}

std::string BrowserStorage::Failure() const {
    char* text = oh_storage_failure();
    std::string failure(text);
    // The text came from the module's malloc, so it is freed here once copied.
    std::free(text);
    return failure;
}

// Returns before the data has reached the browser's storage.
void BrowserStorage::Flush() {
    oh_storage_flush();
}

}  // namespace Web
