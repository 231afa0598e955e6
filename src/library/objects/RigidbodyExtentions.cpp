#include "library/objects/RigidbodyExtentions.h"

#include "engine/math/Motion.h"
#include "library/math/QuaternionExtentions.h"

using namespace engine;

namespace Tolva::Extensions::RigidbodyExtentions {

void ResetForcesImmediate(Rigidbody& rigidbody) {
    rigidbody.velocity = rigidbody.angularVelocity = Vector3(0);
    rigidbody.isKinematic = false;
}

void TeleportAndResetForcesImmediate(Rigidbody& rigidbody, Vector3 position, Quaternion rotation) {
    ResetForcesImmediate(rigidbody);
    rigidbody.SetPosition(position);
    rigidbody.SetRotation(rotation);
}

void UpdateTransform(Rigidbody& rigidbody) {
    rigidbody.UpdateTransform();
}

Vector3 GetEulerAngles(Rigidbody& rigidbody) {
    return ToEuler(rigidbody.Rotation());
}

void SetEulerAngles(Rigidbody& rigidbody, Vector3 value) {
    rigidbody.SetRotation(FromEuler(value));
}

Vector3 GetUp(Rigidbody& rigidbody) {
    return rigidbody.Rotation() * kUp;
}

Vector3 GetRight(Rigidbody& rigidbody) {
    return rigidbody.Rotation() * kRight;
}

Vector3 GetForward(Rigidbody& rigidbody) {
    return rigidbody.Rotation() * kForward;
}

Vector3 GetBack(Rigidbody& rigidbody) {
    return -GetForward(rigidbody);
}

void SetUp(Rigidbody& rigidbody, Vector3 value) {
    rigidbody.SetRotation(RotationBetween(kUp, value));
}

void SetRight(Rigidbody& rigidbody, Vector3 value) {
    rigidbody.SetRotation(RotationBetween(kRight, value));
}

void SetForward(Rigidbody& rigidbody, Vector3 value) {
    rigidbody.SetRotation(RotationBetween(kForward, value));
}

void SetBack(Rigidbody& rigidbody, Vector3 value) {
    SetForward(rigidbody, -value);
}

void Translate(Rigidbody& rigidbody, Vector3 translation, Ref<Transform> relativeTo) {
    rigidbody.MovePosition(rigidbody.Position() + (relativeTo ? relativeTo->Rotation() * translation : translation));
}

void Translate(Rigidbody& rigidbody, float x, float y, float z, Ref<Transform> relativeTo) {
    Translate(rigidbody, {x, y, z}, relativeTo);
}

void Translate(Rigidbody& rigidbody, Vector3 translation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        UpdateTransform(rigidbody);
    }
    Translate(rigidbody, translation, relativeTo == Space::Self ? &rigidbody.GetTransform() : nullptr);
}

void Translate(Rigidbody& rigidbody, float x, float y, float z, Space relativeTo) {
    Translate(rigidbody, {x, y, z}, relativeTo);
}

void Rotate(Rigidbody& rigidbody, Vector3 eulerAngles, Space relativeTo) {
    rigidbody.MoveRotation(QuaternionExtentions::Rotate(rigidbody.Rotation(), eulerAngles, relativeTo));
}

void Rotate(Rigidbody& rigidbody, Vector3 axis, float angle, Space relativeTo) {
    rigidbody.MoveRotation(QuaternionExtentions::Rotate(rigidbody.Rotation(), AngleAxis(angle, axis), relativeTo));
}

void RotateAround(Rigidbody& rigidbody, Vector3 point, Vector3 axis, float angle) {
    UpdateTransform(rigidbody);
    rigidbody.MovePosition(point + AngleAxis(angle, axis) * (rigidbody.Position() - point));
    Rotate(rigidbody, axis, angle, Space::World);
}

}  // namespace Tolva::Extensions::RigidbodyExtentions
