// The away window: what the catch-up brought while the player was away.
// Shown and closed through the interface service; its rows are its own.
#pragma once

#include "ui/WindowView.h"

namespace Views {

class AwayWindowView final : public WindowView {};

}  // namespace Views
