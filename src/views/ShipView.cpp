// ShipView: the cargo ship's place on its route from the planet's trip progress.
#include "views/ShipView.h"

#include "core/UpdateService.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "entities/Planet.h"

namespace Views {

// Turns a planet's trip progress into a place and heading on a straight route. Init supplies the
// dispatcher and the transform, SetParameters the route. While the component is enabled, the
// dispatcher calls SyncPosition through the nested _updatable. Nothing accumulates between frames,
// so a jump in progress moves the ship straight to the matching place. Init has to come before
// enabling, or OnEnable neither registers nor places the ship.
ShipView::ShipView() : _updatable(*this) {}

// The dispatcher holds a pointer to a member of this object, so it must be withdrawn even if
// OnDisable has not run.
ShipView::~ShipView() {
    if (_registered && _updateService != nullptr) {
        _updateService->Unregister(&_updatable);
    }
}

void ShipView::Init(Core::UpdateService& updateService) {
    _updateService = &updateService;
    _transform = &GetTransform();
}

void ShipView::SetParameters(const Engine::Vector3& start, const Engine::Vector3& end,
                             const Entities::Planet& planet) {
    _planet = &planet;
    _start = start;
    _end = end;
    _toEndVector = _end - _start;
    _turns = _toEndVector.Magnitude() > Engine::Vector3::MIN_NORMALIZE_LENGTH;
    _outboundHeading = Engine::Quaternion::LookRotation(_toEndVector, Engine::Vector3::Up());
    _inboundHeading = Engine::Quaternion::LookRotation(-_toEndVector, Engine::Vector3::Up());
}

void ShipView::SyncPosition() {
    if (_planet == nullptr || _transform == nullptr) {
        return;
    }
    const float p = _planet->Progress();
    const bool outbound = p < 0.5f;
    const Engine::Vector3 origin = outbound ? _start : _end;
    const Engine::Vector3 leg = outbound ? _toEndVector : -_toEndVector;
    // Each leg takes half the progress, hence the doubling below: 0.25 is halfway out, 0.5 is at
    // _end, 0.75 is halfway back.
    const float k = outbound ? p : p - 0.5f;
    const float length = leg.Magnitude();
    const Engine::Vector3 direction = length < MIN_LEG ? Engine::Vector3::Zero() : leg.Normalized();
    const Engine::Vector3 position = origin + direction * (2.0f * k * length);
    _transform->SetPosition(position);
    if (_turns) {
        _transform->SetRotation(outbound ? _outboundHeading : _inboundHeading);
    }
}

void ShipView::OnEnable() {
    if (_updateService != nullptr && !_registered) {
        _updateService->Register(&_updatable);
        _registered = true;
    }
    SyncPosition();
}

void ShipView::OnDisable() {
    if (_updateService != nullptr && _registered) {
        _updateService->Unregister(&_updatable);
        _registered = false;
    }
}

}  // namespace Views
