// What the platform tells the game about the application's life, for the composition to map
// onto its pause, focus and quit handlers.
#pragma once

namespace Engine {

enum class LifecycleEvent {
    FocusLost,  // another window took the keyboard/focus
    FocusGained,
    Paused,             // minimised or hidden on a desktop
    Resumed,            // restored or shown again
    EnteredBackground,  // a phone sent the app away (it may be killed without another word)
    EnteredForeground,
    Quit,  // the window was closed or the system ends the app
};

const char* ToString(LifecycleEvent event);

}  // namespace Engine
