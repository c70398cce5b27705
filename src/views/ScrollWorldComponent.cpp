// ScrollWorldComponent: pinch and wheel zoom of the orthographic size, one-finger pan over
// the drag plane.
#include "views/ScrollWorldComponent.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "views/TouchComponent.h"

namespace Views {

using Engine::TouchPhase;

namespace {

// A finger that lifted, or that the system took away, ends what it was doing.
bool IsOver(const TouchComponent& touch, int index) {
    return touch.CheckTouchPhase(TouchPhase::Ended, index) ||
           touch.CheckTouchPhase(TouchPhase::Cancelled, index);
}

}  // namespace

ScrollWorldComponent::ScrollWorldComponent(TouchComponent& touch, const Engine::Collider& collider,
                                           Engine::Camera& camera)
    : _touch(touch), _collider(collider), _camera(camera) {}

void ScrollWorldComponent::Awake() {
    _target = &GetTransform();
}

void ScrollWorldComponent::OnDisable() {
    // A hidden rig misses the fingers' lift: it starts afresh when shown again.
    _isDrag = false;
    _isZoom = false;
}

void ScrollWorldComponent::Update() {
    ProcessZoom();
    ProcessWheel();
    ProcessDrag();
}

void ScrollWorldComponent::ProcessZoom() {
    if (!_isZoom) {
        if (_touch.IsZoomStarted()) {
            _startDistance = FingerDistance();
            _isDrag = false;
            _isZoom = true;
        }
        return;
    }
    if (IsOver(_touch, 0) || IsOver(_touch, 1)) {
        _isZoom = false;
        return;
    }
    const float distance = FingerDistance();
    SetSize(_camera.OrthographicSize() + (_startDistance - distance) / PINCH_PIXELS_PER_UNIT);
    _startDistance = distance;
}

void ScrollWorldComponent::ProcessWheel() {
    const float notches = _touch.WheelDelta();
    if (_isZoom || notches == 0.0f) {
        return;
    }
    SetSize(_camera.OrthographicSize() - notches * WHEEL_UNITS_PER_NOTCH);
}

void ScrollWorldComponent::ProcessDrag() {
    if (_isZoom) {
        return;
    }
    const Engine::Vector3 point = _touch.GetTapPosition(0);
    if (_touch.IsMouseDown(0)) {
        _isDrag = true;
        _hasStart = CastOnCollider(point);
        if (_hasStart) {
            _startPosition = _hit.point;
        }
    } else if (IsOver(_touch, 0)) {
        _isDrag = false;
    } else if (_isDrag && _touch.CheckTouchPhase(TouchPhase::Moved, 0) && CastOnCollider(point)) {
        if (!_hasStart) {
            // Landed off the plane: the pan anchors where the finger first reaches it, rather
            // than jumping to an earlier gesture's anchor.
            _startPosition = _hit.point;
            _hasStart = true;
            return;
        }
        _position = _target->Position() + (_startPosition - _hit.point);
        _target->SetPosition(_position);
    }
}

float ScrollWorldComponent::FingerDistance() const {
    const Engine::Vector3 first = _touch.GetTapPosition(0);
    const Engine::Vector3 second = _touch.GetTapPosition(1);
    return Engine::Vector2::Distance({first.x, first.y}, {second.x, second.y});
}

void ScrollWorldComponent::SetSize(float size) {
    _camera.SetOrthographicSize(std::clamp(size, SIZE_MIN, SIZE_MAX_));
}

bool ScrollWorldComponent::CastOnCollider(const Engine::Vector3& screenPoint) {
    _ray = _camera.ScreenPointToRay({screenPoint.x, screenPoint.y});
    return _collider.Raycast(_ray, _hit, DRAG_MAX_DISTANCE);
}

}  // namespace Views
