// A rectangle on the ground, aligned with the world's axes: the drag plane, hotspots.
#pragma once

#include "engine/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    // `width` along x, `depth` along z, in local units (scaled by the object's x and z).
    BoxCollider(float width = 1.0f, float depth = 1.0f) : _width(width), _depth(depth) {}

    float Width() const { return _width; }
    float Depth() const { return _depth; }
    void SetSize(float width, float depth);

protected:
    bool ContainsOffset(float dx, float dz, const Vector3& worldScale) const override;

private:
    float _width;
    float _depth;
};

}  // namespace Engine
