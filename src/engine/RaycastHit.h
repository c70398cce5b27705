// Where a ray met a collider.
#pragma once

#include "engine/Vector3.h"

namespace Engine {

class Collider;

struct RaycastHit {
    Vector3 point;          // world space
    float distance = 0.0f;  // along the ray, world units
    const Collider* collider = nullptr;
};

}  // namespace Engine
