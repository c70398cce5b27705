// DebugSaveComponent: focus and pause notices logged and shown.
#include "views/DebugSaveComponent.h"

#include <fmt/format.h>

#include "core/Log.h"
#include "core/TimeService.h"
#include "engine/ui/Text.h"

namespace Views {

namespace {

const char* Flag(bool value) {
    return value ? "True" : "False";
}

}  // namespace

DebugSaveComponent::DebugSaveComponent(Engine::UI::Text& focus, Engine::UI::Text& pause,
                                       Core::Log& log)
    : _focus(focus), _pause(pause), _log(log) {}

int64_t DebugSaveComponent::Now() const {
    // Without a clock every reading is 0, and so is every span.
    return TimeService != nullptr ? TimeService->CurrentTime() : 0;
}

void DebugSaveComponent::OnApplicationFocus(bool hasFocus) {
    _log.Debug("Focused {0}", Flag(hasFocus));
    Record(_focusHistory, hasFocus, _focus, _timeBetweenFocusAndUnfocus);
}

void DebugSaveComponent::OnApplicationPause(bool pause) {
    _log.Debug("Paused {0}", Flag(pause));
    Record(_pauseHistory, pause, _pause, _timeBetweenPauseAndUnpause);
}

void DebugSaveComponent::OnApplicationQuit() {
    _log.Debug("Quit");
}

void DebugSaveComponent::Record(History& history, bool value, Engine::UI::Text& label,
                                int32_t& between) {
    // A repeated notice leaves the label and the span alone. Since previousValue starts as false,
    // a first notice of false counts as a repeat too.
    if (value == history.previousValue) {
        return;
    }
    history.previousValue = value;
    const int64_t now = Now();
    // changedAt starts at 0, so the first change yields the clock's whole reading: changes at 1000
    // and 1045 give 1000, then 45.
    between = static_cast<int32_t>(now - history.changedAt);
    history.between = between;
    // The same reading closes this span and opens the next, so no time falls between them.
    history.changedAt = now;
    label.SetText(fmt::format("{} {}", between, Flag(value)));
}

}  // namespace Views
