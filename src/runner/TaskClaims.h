// Claiming finished tasks the way a player does once the tutorial has let go of them: the task
// button opens the task window, every row in view whose claim is lit is claimed, and the
// window is closed again. The button's two cards show only two of the active tasks; the window
// shows them all.
#pragma once

#include <string>

namespace Runner {

class HeadlessRunner;
class Screen;

class TaskClaims {
public:
    static constexpr int MOST_CLAIMS = 8;  // claims in one visit of the window

    TaskClaims(HeadlessRunner& runner, const Screen& screen) : _runner(runner), _screen(screen) {}

    // Opens the window from the task button (nothing happens when the button is not shown),
    // claims what it shows finished, closes it, and returns how many tasks were claimed.
    int ClaimInWindow();

private:
    std::string FinishedRow() const;  // the first row in view with its claim lit, or ""

    HeadlessRunner& _runner;
    const Screen& _screen;
};

}  // namespace Runner
