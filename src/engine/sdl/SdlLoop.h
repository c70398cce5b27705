// The desktop loop: each step drains SDL's events into the game's touch list and lifecycle
// handler, runs one frame, presents what it drew and keeps to 60 frames a second by the clock,
// whatever the display claims about pacing us (a driver that ignores vsync would spin a core).
// After some seconds without a touch the game is left alone on screen and a slower rate saves
// the battery; the wait ends at the first event, so a touch brings the full rate back at once.
// A browser build calls Step from its own per-frame callback instead of Run.
#pragma once

#include <cstdint>

#include "engine/sdl/SdlEventTranslator.h"

namespace Engine {

class IApplication;
class SdlWindow;

class SdlLoop {
public:
    static constexpr float MAX_DELTA_SECONDS = 0.25f;  // a stall (debugger, drag) is no leap
    static constexpr int TARGET_FPS = 60;
    static constexpr int IDLE_FPS = 6;
    static constexpr float IDLE_AFTER_SECONDS = 8.0f;  // without any input

    // The time one frame may take, given how long the player has left the game alone.
    static double FrameBudget(double secondsWithoutInput);

    SdlLoop(SdlWindow& window, IApplication& application);

    // One frame; false once the game or the platform asked to quit.
    bool Step();
    // Steps until the end.
    void Run();

private:
    void PumpEvents();  // notes the time of the last input
    void Wait(std::uint64_t frameStart, double budget) const;

    SdlWindow& _window;
    IApplication& _application;
    SdlEventTranslator _translator;
    std::uint64_t _lastCounter = 0;
    std::uint64_t _lastInput = 0;
    bool _quit = false;
};

}  // namespace Engine
