// A debug display: the simulation clock's current Unix second, every frame.
#pragma once

#include "engine/Component.h"

namespace Core {
class TimeService;
}
namespace Engine::UI {
class Text;
}

namespace Views {

class DebugTimer final : public Engine::Component {
public:
    explicit DebugTimer(Engine::UI::Text& text) : _text(text) {}

    const Core::TimeService* Service = nullptr;  // set before the display first runs

protected:
    void Update() override;

private:
    Engine::UI::Text& _text;
};

}  // namespace Views
