// The desktop loop: each step drains SDL's events into the game's touch list and lifecycle
// handler, runs one frame, presents what it drew and keeps to 60 frames a second when the
// display does not pace us.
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

    SdlLoop(SdlWindow& window, IApplication& application);

    // One frame; false once the game or the platform asked to quit.
    bool Step();
    // Steps until the end.
    void Run();

private:
    void PumpEvents();

    SdlWindow& _window;
    IApplication& _application;
    SdlEventTranslator _translator;
    std::uint64_t _lastCounter = 0;
    bool _quit = false;
};

}  // namespace Engine
