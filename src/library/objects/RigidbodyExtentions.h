// The setters turn a body at once. Translate, Rotate and RotateAround ask for a move in the next physics step, from
// where the body is now.
#pragma once

#include "engine/physics/Rigidbody.h"
#include "library/math/Space.h"

namespace Tolva::Extensions::RigidbodyExtentions {

using engine::Rigidbody;
using engine::Vector3;

// Both leave the body still, and not kinematic.
void ResetForcesImmediate(Rigidbody& rigidbody);
void TeleportAndResetForcesImmediate(Rigidbody& rigidbody, Vector3 position, engine::Quaternion rotation);
void UpdateTransform(Rigidbody& rigidbody);

Vector3 GetEulerAngles(Rigidbody& rigidbody);
void SetEulerAngles(Rigidbody& rigidbody, Vector3 value);
Vector3 GetUp(Rigidbody& rigidbody);
Vector3 GetRight(Rigidbody& rigidbody);
Vector3 GetForward(Rigidbody& rigidbody);
Vector3 GetBack(Rigidbody& rigidbody);
void SetUp(Rigidbody& rigidbody, Vector3 value);
void SetRight(Rigidbody& rigidbody, Vector3 value);
void SetForward(Rigidbody& rigidbody, Vector3 value);
void SetBack(Rigidbody& rigidbody, Vector3 value);

// Along the axes of `relativeTo`, or of the world when that is none.
void Translate(Rigidbody& rigidbody, Vector3 translation, engine::Ref<engine::Transform> relativeTo);
void Translate(Rigidbody& rigidbody, float x, float y, float z, engine::Ref<engine::Transform> relativeTo);
void Translate(Rigidbody& rigidbody, Vector3 translation, Space relativeTo = Space::Self);
void Translate(Rigidbody& rigidbody, float x, float y, float z, Space relativeTo = Space::Self);
void Rotate(Rigidbody& rigidbody, Vector3 eulerAngles, Space relativeTo = Space::Self);
void Rotate(Rigidbody& rigidbody, Vector3 axis, float angle, Space relativeTo = Space::Self);
void RotateAround(Rigidbody& rigidbody, Vector3 point, Vector3 axis, float angle);

}  // namespace Tolva::Extensions::RigidbodyExtentions
