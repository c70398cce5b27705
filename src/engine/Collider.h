// A shape on the ground that rays can hit: taps find the object under a finger with it, and
// the world's drag plane is one. A collider lies flat in the world's x–z plane at its object's
// height, centred on the object (plus an offset), sized by the object's world scale; the
// object's rotation does not turn it.
#pragma once

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"
#include "engine/Vector3.h"

namespace Engine {

class Collider : public Component {
public:
    // Where `ray` meets the collider within `maxDistance`; false when it misses, travels
    // parallel to the ground, or the collider is not live.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    const Vector3& Center() const { return _center; }  // offset from the object, local units
    void SetCenter(const Vector3& center) { _center = center; }

    // The pointer went down on this collider and has not come up yet (kept by the dispatcher).
    bool Pressed() const { return _pressed; }
    void SetPressed(bool pressed) { _pressed = pressed; }

protected:
    // True when the ground point (x, z), relative to the collider's centre, is inside.
    virtual bool ContainsOffset(float dx, float dz, const Vector3& worldScale) const = 0;
    void OnDisable() override;

private:
    Vector3 _center;
    bool _pressed = false;
};

}  // namespace Engine
