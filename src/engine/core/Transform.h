// Where a scene object stands, relative to its parent. World values are worked out when asked for, and then cached.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;

class Transform final : public Object {
public:
    SceneObject& GetObject() const { return object; }
    // None for a root.
    Ref<Transform> Parent() const;

    const Vector3& LocalPosition() const { return localPosition; }
    const Quaternion& LocalRotation() const { return localRotation; }
    const Vector3& LocalScale() const { return localScale; }
    Vector3 LocalEuler() const { return ToEuler(localRotation); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEuler(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vector3 Position() const { return positionKnown ? worldPosition : FindPosition(); }
    Quaternion Rotation() const;
    Vector3 Euler() const { return ToEuler(Rotation()); }
    // The product of the scales up to the root; exact unless a rotated child sits under an uneven scale.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEuler(Vector3 degrees) { SetRotation(FromEuler(degrees)); }

    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    Vector3 Forward() const { return Rotation() * kForward; }
    // Turns +z toward a point in the world. Does nothing when it stands on that point.
    void LookAt(Vector3 point, Vector3 up = kUp);
    // Turns further about its own axes.
    void Rotate(Vector3 degrees);
    // Turns further about an axis of the world, which need not be of unit length and must not be zero.
    void Turn(float radians, Vector3 worldAxis);

    const Matrix4& WorldMatrix() const {
        if (stale) {
            Recompute();
        }
        return worldMatrix;
    }
    Vector3 TransformPoint(Vector3 local) const;
    // An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 world) const;

    std::string Describe() const override;

private:
    friend SceneObject;
    explicit Transform(SceneObject& object) : object(object) {}

    enum class Moved { Itself, OnlyBelow };
    void MarkStale(Moved moved = Moved::Itself);
    void Recompute() const;
    Vector3 FindPosition() const;

    // The position is asked for far more often than the matrix, so it is cached by itself and lies first in memory.
    mutable Vector3 worldPosition{0};
    mutable bool positionKnown = false;
    mutable bool stale = true;
    SceneObject& object;
    const Transform* parent = nullptr;
    Vector3 localPosition{0};
    Quaternion localRotation = kNoRotation;
    Vector3 localScale{1};
    mutable Matrix4 worldMatrix{1};
};

}  // namespace engine
