// Turns SDL's events into ours: fingers, the left mouse button and the wheel into pointer
// events in frame pixels, window and application events into lifecycle notices. Mouse events
// that SDL makes up from fingers, and finger events it makes up from the mouse, are dropped: we
// map both ourselves, so each tap counts once.
#pragma once

#include <optional>

#include "engine/InputEvent.h"
#include "engine/LifecycleEvent.h"

union SDL_Event;

namespace Engine {

class SdlEventTranslator {
public:
    // Window size in SDL's window units and the drawn frame in pixels (they differ on high-DPI
    // screens); fingers arrive normalised to the window, the mouse in window units.
    void SetSizes(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);

    std::optional<InputEvent> Pointer(const SDL_Event& event) const;
    // A pause is reported once however many of minimised/hidden arrive, and a resume only
    // after a pause (a window shown at start or restored from maximised is no resume).
    std::optional<LifecycleEvent> Lifecycle(const SDL_Event& event);
    // A press of the back key (Android's back, or Escape), not its repeats while held.
    static bool IsBack(const SDL_Event& event);

private:
    int _windowWidth = 1;
    int _windowHeight = 1;
    int _pixelWidth = 1;
    int _pixelHeight = 1;
    bool _paused = false;
};

}  // namespace Engine
