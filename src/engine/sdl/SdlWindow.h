// The desktop (and phone) window: portrait, resizable, high-DPI aware, with a renderer that
// waits for the display's refresh when it can.
#pragma once

#include <memory>
#include <string>

#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;

namespace Engine {

class SdlWindow {
public:
    struct Options {
        std::string title = "Game";
        int width = 540;  // window units; portrait 9:16
        int height = 960;
        bool highDpi = true;  // off for a software-rendered browser build (SDL draws a quarter)
        bool vsync = true;
        bool software = false;  // force SDL's software renderer
    };

    // Initialises SDL's video (and event) subsystem and opens the window; check Ready().
    explicit SdlWindow(const Options& options);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Ready() const { return _renderer != nullptr; }
    const std::string& Error() const { return _error; }
    SdlRenderer* Renderer() const { return _renderer.get(); }
    SDL_Window* Native() const { return _window; }
    // True when presenting waits for the display, so the loop needs no frame cap of its own.
    bool Vsync() const { return _vsync; }
    void WindowSize(int& width, int& height) const;

    // The platform's own folder for our files (SDL_GetPrefPath); empty when it has none.
    static std::string PreferencePath(const std::string& organisation,
                                      const std::string& application);

private:
    SDL_Window* _window = nullptr;
    struct SDL_Renderer* _native = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    bool _vsync = false;
    bool _startedVideo = false;
    std::string _error;
};

}  // namespace Engine
