// A disc on the ground: planets, ships, comets.
#pragma once

#include "engine/Collider.h"

namespace Engine {

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : _radius(radius) {}

    float Radius() const { return _radius; }  // local units; scaled by the larger of x and z
    void SetRadius(float radius) { _radius = radius; }

protected:
    bool ContainsOffset(float dx, float dz, const Vector3& worldScale) const override;

private:
    float _radius;
};

}  // namespace Engine
