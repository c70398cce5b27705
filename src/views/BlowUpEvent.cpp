// BlowUpEvent: timeline events by name to the one callback.
#include "views/BlowUpEvent.h"

namespace Views {

void BlowUpEvent::Reward() {
    OnBlowUp.Raise(true);
}

void BlowUpEvent::BlowUp() {
    OnBlowUp.Raise(false);
}

void BlowUpEvent::OnAnimationEvent(std::string_view name) {
    if (name == REWARD_EVENT) {
        Reward();
    } else if (name == BLOW_UP_EVENT) {
        BlowUp();
    }
}

}  // namespace Views
