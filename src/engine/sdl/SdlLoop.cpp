// SdlLoop: events, frame, pacing.
#include "engine/sdl/SdlLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/IApplication.h"
#include "engine/Input.h"
#include "engine/sdl/SdlWindow.h"

namespace Engine {

SdlLoop::SdlLoop(SdlWindow& window, IApplication& application)
    : _window(window), _application(application) {}

bool SdlLoop::Step() {
    if (_quit) {
        return false;
    }
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    float delta = 1.0f / static_cast<float>(TARGET_FPS);
    if (_lastCounter != 0) {
        delta = static_cast<float>(static_cast<double>(now - _lastCounter) /
                                   static_cast<double>(frequency));
    }
    _lastCounter = now;
    delta = std::clamp(delta, 0.0f, MAX_DELTA_SECONDS);

    _application.FrameInput().BeginFrame();
    PumpEvents();
    if (_quit) {
        return false;
    }
    if (!_application.Frame(delta)) {
        _quit = true;
        return false;
    }
    _window.Renderer()->Present();  // the frame's draw hooks have drawn into the back buffer
#ifndef __EMSCRIPTEN__
    // A browser paces frames itself and must never be made to wait.
    if (!_window.Vsync()) {
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(frequency);
        const double budget = 1.0 / TARGET_FPS;
        if (spent < budget) {
            SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }
#endif
    return true;
}

void SdlLoop::Run() {
    while (Step()) {
    }
}

void SdlLoop::PumpEvents() {
    int windowWidth = 0;
    int windowHeight = 0;
    _window.WindowSize(windowWidth, windowHeight);
    const SdlRenderer* renderer = _window.Renderer();
    _translator.SetSizes(windowWidth, windowHeight, renderer->OutputWidth(),
                         renderer->OutputHeight());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (const auto pointer = _translator.Pointer(event)) {
            _application.FrameInput().Feed(*pointer);
        }
        if (SdlEventTranslator::IsBack(event)) {
            _application.OnBack();
        }
        if (const auto lifecycle = _translator.Lifecycle(event)) {
            _application.OnLifecycle(*lifecycle);
            if (*lifecycle == LifecycleEvent::Quit) {
                _quit = true;
            }
        }
    }
}

}  // namespace Engine
