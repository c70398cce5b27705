// LoadingScreen: calls into the page's script (index.html defines Module.ohLoading).
#include "web/LoadingScreen.h"

#include <emscripten.h>

namespace {

// Each call is forwarded to the page's Module.ohLoading object through a small JavaScript
// function, and does nothing when the page has not set that object.
EM_JS(void, oh_loading_progress, (double done, double total), {
    if (Module["ohLoading"]) {
        Module["ohLoading"].progress(done, total);
    }
});

EM_JS(void, oh_loading_finish, (), {
    if (Module["ohLoading"]) {
        Module["ohLoading"].finish();
    }
});

EM_JS(void, oh_loading_fail, (const char* message), {
    if (Module["ohLoading"]) {
        // The message arrives as an address in the program's memory, so it is turned into a
        // JavaScript string here, while the caller's text is still alive.
        Module["ohLoading"].fail(UTF8ToString(message));
    }
});

}  // namespace

namespace Web {

void LoadingScreen::Progress(std::size_t done, std::size_t total) {
    oh_loading_progress(static_cast<double>(done), static_cast<double>(total));
}

void LoadingScreen::Finish() {
    oh_loading_finish();
}

void LoadingScreen::Fail(const std::string& message) {
    oh_loading_fail(message.c_str());
}

}  // namespace Web
