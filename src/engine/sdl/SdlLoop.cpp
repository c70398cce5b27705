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
    // The first step has no earlier counter to measure from, so it takes the length of one
    // full-rate frame.
    float delta = 1.0f / static_cast<float>(TARGET_FPS);
    if (_lastCounter != 0) {
        delta = static_cast<float>(static_cast<double>(now - _lastCounter) /
                                   static_cast<double>(frequency));
    }
    _lastCounter = now;
    // After a stall of 2 s the game is told 0.25 s passed, so it slows down for a moment instead
    // of jumping.
    delta = std::clamp(delta, 0.0f, MAX_DELTA_SECONDS);

    // Input is opened for the new frame before events are fed in, and Frame comes after both, so
    // the game sees this step's events at once.
    _application.FrameInput().BeginFrame();
    PumpEvents();
    // A quit among the events ends the loop before another frame is run or presented.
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
    if (_lastInput == 0) {
        _lastInput = now;
    }
    Wait(now, FrameBudget(static_cast<double>(now - _lastInput) / static_cast<double>(frequency)));
#endif
    return true;
}

double SdlLoop::FrameBudget(double secondsWithoutInput) {
    return secondsWithoutInput >= IDLE_AFTER_SECONDS ? 1.0 / IDLE_FPS : 1.0 / TARGET_FPS;
}

// The budget runs from the start of the frame, so the time spent on work is part of it: a frame
// that took 10 ms of 16.7 waits about 6.7 more. A frame already over budget returns at once.
void SdlLoop::Wait(std::uint64_t frameStart, double budget) const {
    constexpr Uint32 SLICE_MS = 4;  // how late an event may find us asleep
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    for (;;) {
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        if (spent >= budget) {
            return;
        }
        // An event (a touch, a key, the window changing) ends the wait: the next frame runs now.
        SDL_PumpEvents();
        // This only looks at the queue; the events stay there for PumpEvents to take in the next
        // step.
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE) {
            return;
        }
        // With 6.7 ms left it sleeps a 4 ms slice, then 3 ms for the remaining 2.7. The added 1
        // keeps the delay from being 0, which would spin the core.
        SDL_Delay(std::min(SLICE_MS, static_cast<Uint32>((budget - spent) * 1000.0) + 1));
    }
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
    // Sizes are read once before the queue is drained, so all pointer events of this step are
    // scaled alike. The window must have its renderer by now.
    _translator.SetSizes(windowWidth, windowHeight, renderer->OutputWidth(),
                         renderer->OutputHeight());
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _lastInput = SDL_GetPerformanceCounter();
        if (const auto pointer = _translator.Pointer(event)) {
            _application.FrameInput().Feed(*pointer);
        }
        if (SdlEventTranslator::IsBack(event)) {
            _application.OnBack();
        }
        if (const auto lifecycle = _translator.Lifecycle(event)) {
            _application.OnLifecycle(*lifecycle);
            // The game is told before the flag is set, and the rest of the queue is still drained;
            // Step checks the flag afterwards.
            if (*lifecycle == LifecycleEvent::Quit) {
                _quit = true;
            }
        }
    }
}

}  // namespace Engine
