// DebugTimer: the clock's time on screen.
#include "views/DebugTimer.h"

#include <string>

#include "core/TimeService.h"
#include "engine/ui/Text.h"

namespace Views {

void DebugTimer::Update() {
    if (Service != nullptr) {
        _text.SetText(std::to_string(Service->CurrentTime()));
    }
}

}  // namespace Views
