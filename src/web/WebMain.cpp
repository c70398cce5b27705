// The browser build's entry: the page calls one session's Step every frame; main returns at
// once and the page keeps the program alive.
#include <emscripten.h>

#include "web/WebSession.h"

namespace {

void Frame(void* session) {
    static_cast<Web::WebSession*>(session)->Step();
}

}  // namespace

int main() {
    // Lives as long as the page: the browser ends the program by closing the tab.
    auto* session = new Web::WebSession();
    emscripten_set_main_loop_arg(Frame, session, 0, 0);
    return 0;
}
