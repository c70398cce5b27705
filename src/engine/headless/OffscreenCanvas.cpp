// OffscreenCanvas: an RGBA surface with a software renderer on it.
#include "engine/headless/OffscreenCanvas.h"

#include <SDL.h>

#include "engine/headless/PngFile.h"

namespace Engine {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (_surface == nullptr) {
        // With no surface there is nothing to draw on; _renderer stays null, which is what makes
        // Ready() false.
        _error = SDL_GetError();
        return;
    }
    _native = SDL_CreateSoftwareRenderer(_surface);
    if (_native == nullptr) {
        _error = SDL_GetError();
        return;
    }
    _renderer = std::make_unique<SdlRenderer>(_native);
}

OffscreenCanvas::~OffscreenCanvas() {
    // Taken down in reverse order of creation: the wrapper uses the native renderer, which in turn
    // draws into the surface.
    _renderer.reset();
    if (_native != nullptr) {
        SDL_DestroyRenderer(_native);
    }
    if (_surface != nullptr) {
        SDL_FreeSurface(_surface);
    }
}

bool OffscreenCanvas::SavePng(const std::string& path) const {
    // A canvas that failed to start reports false here instead of reading pixels through a null
    // renderer.
    return _renderer != nullptr && PngFile::Write(_renderer->ReadPixels(), path);
}

}  // namespace Engine
