// LifecycleEvent: names for logs and the runner.
#include "engine/LifecycleEvent.h"

namespace Engine {

// Maps each lifecycle event to a fixed string literal, which the caller must not free; with no
// default case a compiler can warn about an unhandled enumerator, and a value outside the enum
// gives "?".
const char* ToString(LifecycleEvent event) {
    switch (event) {
        case LifecycleEvent::FocusLost:
            return "FocusLost";
        case LifecycleEvent::FocusGained:
            return "FocusGained";
        case LifecycleEvent::Paused:
            return "Paused";
        case LifecycleEvent::Resumed:
            return "Resumed";
        case LifecycleEvent::EnteredBackground:
            return "EnteredBackground";
        case LifecycleEvent::EnteredForeground:
            return "EnteredForeground";
        case LifecycleEvent::Quit:
            return "Quit";
    }
    return "?";
}

}  // namespace Engine
