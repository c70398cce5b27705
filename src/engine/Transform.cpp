// Transform: local and world poses, composed through the parents on demand.
#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace Engine {

namespace {
// Divides component-wise, treating a zero scale as "no change" rather than an infinity.
Vector3 DivideScale(const Vector3& v, const Vector3& scale) {
    // An axis with zero scale comes out as 0 whatever `v` holds there: {6, 5, 8} over {2, 0, 4}
    // gives {3, 0, 2}.
    return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f,
            scale.z != 0.0f ? v.z / scale.z : 0.0f};
}
}  // namespace

Transform::Transform(GameObject& owner) : _owner(owner) {}

Transform* Transform::Parent() const {
    GameObject* parent = _owner.Parent();
    // Asked of the owner on each call; no parent is stored here, so a change of parent shows in
    // the next pose read.
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // Kept at unit length, so that rounding does not build up when turns are multiplied on frame
    // after frame.
    _localRotation = rotation.Normalized();
}

void Transform::SetLocalEulerAngles(const Vector3& degrees) {
    _localRotation = Quaternion::Euler(degrees);
}

Vector3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(const Vector3& worldPosition) {
    const Transform* parent = Parent();
    // The local position is a point in the parent's space, so the world position is taken back
    // through the whole parent chain.
    _localPosition =
        parent != nullptr ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? (parent->Rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(const Quaternion& worldRotation) {
    const Transform* parent = Parent();
    // Solves parent * local = world for the local part, hence the inverse on the left; swapping
    // the factors would give another rotation.
    SetLocalRotation(parent != nullptr ? parent->Rotation().Inverse() * worldRotation
                                       : worldRotation);
}

void Transform::SetEulerAngles(const Vector3& worldDegrees) {
    SetRotation(Quaternion::Euler(worldDegrees));
}

Vector3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    // Multiplies per axis and ignores rotations: x scales of 2 on the parent and 3 here give 6.
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::Forward() const {
    return Rotation() * Vector3::Forward();
}

Vector3 Transform::Up() const {
    return Rotation() * Vector3::Up();
}

Vector3 Transform::Right() const {
    return Rotation() * Vector3::Right();
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    // The order is scale, rotate, move. With position {10, 0, 0}, scale 2 and no rotation, {1, 0,
    // 0} becomes {12, 0, 0}; the parent then repeats this in its own space.
    const Vector3 inParent =
        _localPosition + _localRotation * Vector3::Scale(_localScale, localPoint);
    const Transform* parent = Parent();
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    const Transform* parent = Parent();
    const Vector3 inParent =
        parent != nullptr ? parent->InverseTransformPoint(worldPoint) : worldPoint;
    // Undoes TransformPoint in reverse order: 12 - 10 = 2, then 2 / 2 = 1. The parents are undone
    // first, as they were applied last.
    return DivideScale(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformDirection(const Vector3& localDirection) const {
    return Rotation() * localDirection;
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return Rotation().Inverse() * worldDirection;
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    // Only the rotation is applied, so a delta of 1 moves one world unit whatever the object's
    // scale.
    const Vector3 worldDelta = relativeTo == Space::Self ? TransformDirection(delta) : delta;
    SetPosition(Position() + worldDelta);
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - Position();
    if (direction.Normalized().SqrMagnitude() == 0.0f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace Engine
