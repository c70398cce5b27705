// Colours every page and window shares, so one state looks the same everywhere.
#pragma once

#include "engine/Color.h"

namespace Views::InterfaceColors {

// A price the player can pay, and one the player cannot pay yet: only the colour changes,
// never what a tap on it does.
inline constexpr Engine::Color PRICE = Engine::Color::White();
inline constexpr Engine::Color UNAFFORDABLE_PRICE{1.0f, 0.38f, 0.34f, 1.0f};
// The dimmed backdrop behind a window.
inline constexpr Engine::Color WINDOW_BACKDROP{0.0f, 0.01f, 0.04f, 0.62f};

}  // namespace Views::InterfaceColors
