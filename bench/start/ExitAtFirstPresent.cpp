// Preloaded into a program (LD_PRELOAD) to end it the moment its first frame is presented, so
// that timing the whole process from outside times its start up to its first frame: the
// game and the bare window alike, through the same SDL call. Nothing is torn down or saved.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    _exit(0);
}
