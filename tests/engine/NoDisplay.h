// Points SDL at its dummy video driver and software renderer unless the caller chose others,
// so window tests run the same under ctest alone as under scripts/test, with no display.
#pragma once

#include <SDL.h>

inline void UseNoDisplay() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    SDL_setenv("SDL_RENDER_DRIVER", "software", 0);
    SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
}
