// A ray in world space: where it starts and the unit direction it travels.
#pragma once

#include "engine/Vector3.h"

namespace Engine {

struct Ray {
    Vector3 origin;
    Vector3 direction{0.0f, -1.0f, 0.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
