// The world camera's pan and zoom: one finger drags the world so that the point first touched
// stays under it, two fingers pinch the orthographic size between SIZE_MIN and SIZE_MAX_, and
// on a desktop the mouse wheel zooms within the same bounds. A pan only starts on a finger
// that went down this frame off the interface, so after a pinch the remaining finger waits to
// be lifted.
#pragma once

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/RaycastHit.h"
#include "engine/Vector3.h"

namespace Engine {
class Camera;
class Collider;
class Transform;
}  // namespace Engine

namespace Views {

class TouchComponent;

// Add it to the camera rig, the object that carries the camera (or the camera's parent):
// `rig.AddComponent<Views::ScrollWorldComponent>(touch, dragCollider, camera)`. The drag
// collider must stay put in the world (not under the rig), lie within DRAG_MAX_DISTANCE below
// the camera, sit lower than every tappable collider, and cover all the player may scroll
// over: it is the pan's only bound. All three must outlive the component.
class ScrollWorldComponent final : public Engine::Component {
public:
    // Bounds of the orthographic size, world units of half-height (SIZE_MAX itself is taken by
    // the standard library's macro).
    static constexpr float SIZE_MIN = 30.0f;
    static constexpr float SIZE_MAX_ = 67.0f;
    // Spreading the fingers by this many pixels shows one world unit less of half-height.
    static constexpr float PINCH_PIXELS_PER_UNIT = 15.0f;
    // How far below the camera the drag plane may be, world units.
    static constexpr float DRAG_MAX_DISTANCE = 200.0f;
    // One wheel notch away from the user shows this many world units less of half-height.
    static constexpr float WHEEL_UNITS_PER_NOTCH = 3.0f;

    ScrollWorldComponent(TouchComponent& touch, const Engine::Collider& collider,
                         Engine::Camera& camera);

    bool IsDragging() const { return _isDrag; }
    bool IsZooming() const { return _isZoom; }

protected:
    void Awake() override;      // the rig's own transform becomes the target
    void OnDisable() override;  // forgets the gesture under way
    void Update() override;     // zoom, then the wheel, then the pan

private:
    void ProcessZoom();
    void ProcessWheel();
    void ProcessDrag();
    float FingerDistance() const;  // pixels between touches 0 and 1
    void SetSize(float size);      // clamped to [SIZE_MIN, SIZE_MAX_]
    // Casts the ray through the screen point onto the drag plane; false on a miss.
    bool CastOnCollider(const Engine::Vector3& screenPoint);

    TouchComponent& _touch;
    const Engine::Collider& _collider;
    Engine::Camera& _camera;
    Engine::Transform* _target = nullptr;
    bool _isDrag = false;
    bool _isZoom = false;
    float _startDistance = 0.0f;     // pixels between the fingers at the previous zoom step
    Engine::Vector3 _startPosition;  // the drag plane's point under the finger when it landed
    bool _hasStart = false;          // this pan has its anchor (the finger has met the plane)
    Engine::Vector3 _position;       // the last position given to the target
    Engine::Ray _ray;
    Engine::RaycastHit _hit;
};

}  // namespace Views
