// The five pages of the main data panel.
#pragma once

namespace Views {

enum class PanelType { Planets = 0, Resources = 1, AbilityTree = 2, Boosters = 3, Benches = 4 };

}  // namespace Views
