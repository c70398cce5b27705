// The settings window: the sound and music switches.
// Shown and closed through the interface service; its rows are its own.
#pragma once

#include "ui/WindowView.h"

namespace Views {

class SoundsWindowView final : public WindowView {};

}  // namespace Views
