// The task window: every active task as a row with its progress and claim button.
// Shown and closed through the interface service; its rows are its own.
#pragma once

#include "ui/WindowView.h"

namespace Views {

class TaskWindowView final : public WindowView {};

}  // namespace Views
