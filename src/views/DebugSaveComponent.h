// A debug display of the focus and pause history: each label shows how many clock seconds
// passed between the last two changes and the new state; every notice is also logged. It
// saves nothing.
#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace Core {
class Log;
class TimeService;
}  // namespace Core
namespace Engine::UI {
class Text;
}
namespace Services {
class PlayerSavesService;
}

namespace Views {

class DebugSaveComponent final : public Engine::Component {
public:
    DebugSaveComponent(Engine::UI::Text& focus, Engine::UI::Text& pause, Core::Log& log);

    // Set before the display first runs.
    const Services::PlayerSavesService* SavesService = nullptr;
    const Core::TimeService* TimeService = nullptr;

    int32_t TimeBetweenFocusAndUnfocus() const { return _timeBetweenFocusAndUnfocus; }
    int32_t TimeBetweenPauseAndUnpause() const { return _timeBetweenPauseAndUnpause; }

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

private:
    // One history: the flag, when it last changed and the span before that, and its label.
    struct History {
        bool previousValue = false;
        int64_t changedAt = 0;
        int32_t between = 0;
    };
    void Record(History& history, bool value, Engine::UI::Text& label, int32_t& between);
    int64_t Now() const;

    Engine::UI::Text& _focus;
    Engine::UI::Text& _pause;
    Core::Log& _log;
    History _focusHistory;
    History _pauseHistory;
    int32_t _timeBetweenFocusAndUnfocus = 0;
    int32_t _timeBetweenPauseAndUnpause = 0;
};

}  // namespace Views
