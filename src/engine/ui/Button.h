// A button: a click (press and lift over it) calls its handlers while it is interactable.
#pragma once

#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable {
public:
    Listeners<> OnClick;

protected:
    void Press() override { OnClick.Invoke(); }
};

}  // namespace Engine::UI
