// TaskClaims: the task window opened from its button, its lit claims clicked.
#include "runner/TaskClaims.h"

#include "runner/HeadlessRunner.h"
#include "runner/Screen.h"

namespace Runner {

namespace {

// Opens the task window through its button, clicks one lit claim after another and closes the
// window, all by interface paths.
const std::string BUTTON = "UI/Task Button/Button";
const std::string WINDOW = "UI/Windows/Task/Body";
const std::string ROWS = WINDOW + "/Content/Rows";
const std::string ROW_LIST = ROWS + "/Content";

}  // namespace

std::string TaskClaims::FinishedRow() const {
    const Engine::UI::Rect view = _screen.Place(ROWS);
    for (const std::string& row : _screen.Children(ROW_LIST, "Row")) {
        // A row cut by the edge of the list is skipped even if its claim is lit.
        if (_screen.Shown(row + "/Claim") && Screen::WhollyInside(_screen.Place(row), view)) {
            return row;
        }
    }
    return "";
}

int TaskClaims::ClaimInWindow() {
    if (!_screen.Shown(BUTTON) || !_runner.Click(BUTTON).ok || !_screen.Shown(WINDOW)) {
        return 0;
    }
    int claimed = 0;
    // The row is looked up afresh after each claim, and the limit ends the loop even if a claimed
    // row stays lit.
    for (std::string row = FinishedRow(); !row.empty() && claimed < MOST_CLAIMS;
         row = FinishedRow()) {
        if (!_runner.Click(row + "/Claim").ok) {
            break;
        }
        ++claimed;
    }
    // Back is sent only while the window is still up.
    if (_screen.Shown(WINDOW)) {
        _runner.Back();
    }
    return claimed;
}

}  // namespace Runner
