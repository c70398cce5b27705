// The data panel's five pages by name: the title the header shows and the object name the
// page and its bar button go by in the scene (`click UI/Main/Bar/Resources`).
#pragma once

#include <array>

#include "ui/PanelType.h"

namespace Views {

inline constexpr std::array<PanelType, 5> ALL_PANELS = {PanelType::Planets, PanelType::Resources,
                                                        PanelType::AbilityTree, PanelType::Boosters,
                                                        PanelType::Benches};

const char* PanelTitle(PanelType type);       // "Planet", "Resources", "Projects", ...
const char* PanelObjectName(PanelType type);  // "Planets", "Resources", "AbilityTree", ...

}  // namespace Views
