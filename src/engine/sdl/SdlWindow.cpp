// SdlWindow: window and renderer creation with the fallbacks a phone or browser may need.
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

namespace Engine {

SdlWindow::SdlWindow(const Options& options) {
    // We map the mouse and fingers ourselves; SDL's own mapping would count a tap twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The game is laid out for portrait; a phone must not turn it on its side.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // Android's back key comes to the game as a key instead of ending the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            _error = SDL_GetError();
            return;
        }
        _startedVideo = true;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (options.highDpi) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (_window == nullptr) {
        _error = SDL_GetError();
        return;
    }
    Uint32 rendererFlags = options.software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
    if (options.vsync) {
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    }
    _native = SDL_CreateRenderer(_window, -1, rendererFlags);
    if (_native == nullptr && !options.software) {
        _native = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (_native == nullptr) {
        _error = SDL_GetError();
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_native, &info) == 0) {
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    _renderer = std::make_unique<SdlRenderer>(_native);
}

SdlWindow::~SdlWindow() {
    _renderer.reset();
    if (_native != nullptr) {
        SDL_DestroyRenderer(_native);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_startedVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void SdlWindow::WindowSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (_window != nullptr) {
        SDL_GetWindowSize(_window, &width, &height);
    }
}

std::string SdlWindow::PreferencePath(const std::string& organisation,
                                      const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (path == nullptr) {
        return {};
    }
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace Engine
