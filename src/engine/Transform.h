// Where a scene object is: position, rotation and scale relative to its parent, and the
// world pose they add up to. The ground is the x-z plane; +y points at the camera above it.
#pragma once

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

namespace Engine {

class GameObject;

// Whether a rotation or translation is about the object's own axes or the world's.
enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner);
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return _owner; }
    Transform* Parent() const;  // nullptr for an object at the top of the scene

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position) { _localPosition = position; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees);
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) { _localScale = scale; }

    Vector3 Position() const;  // in world space
    void SetPosition(const Vector3& worldPosition);
    Quaternion Rotation() const;  // in world space
    void SetRotation(const Quaternion& worldRotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& worldDegrees);
    // The world scale, as the product of the scales up the hierarchy (exact without skew).
    Vector3 LossyScale() const;

    Vector3 Forward() const;  // the object's +z in world space
    Vector3 Up() const;       // the object's +y in world space
    Vector3 Right() const;    // the object's +x in world space

    // A point in this object's local space taken to world space, and back.
    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    // A direction (rotation only, no scale) taken to world space, and back.
    Vector3 TransformDirection(const Vector3& localDirection) const;
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;

    // Moves by `delta`, given along the object's own axes or the world's.
    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    // Turns by Euler angles (degrees; z, then x, then y) about the own or the world axes.
    void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
    // Turns by `degrees` about `axis`, an own or a world axis.
    void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
    // Turns so that +z points at `worldTarget` and +y is as close to `worldUp` as it can be.
    // A target at the object's own position leaves the rotation as it is.
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

private:
    GameObject& _owner;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
};

}  // namespace Engine
