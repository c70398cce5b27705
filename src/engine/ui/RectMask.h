// Clips what its element's children draw to the element's rectangle, and keeps fingers outside
// it from reaching them (the viewport of a scroll view).
#pragma once

#include "engine/Component.h"

namespace Engine::UI {

class RectMask : public Component {};

}  // namespace Engine::UI
