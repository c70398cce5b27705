// A frame drawn in memory with SDL's software renderer: no window, no display. The headless
// game, screenshot tests and the benchmarks draw here.
#pragma once

#include <memory>
#include <string>

#include "engine/sdl/SdlRenderer.h"

struct SDL_Surface;

namespace Engine {

class OffscreenCanvas {
public:
    // A canvas of `width` × `height` pixels; check Ready().
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool Ready() const { return _renderer != nullptr; }
    const std::string& Error() const { return _error; }
    // Null when the canvas is not ready.
    SdlRenderer* Renderer() const { return _renderer.get(); }
    // Writes what has been drawn as a PNG file.
    bool SavePng(const std::string& path) const;

private:
    SDL_Surface* _surface = nullptr;
    struct SDL_Renderer* _native = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
    std::string _error;
};

}  // namespace Engine
