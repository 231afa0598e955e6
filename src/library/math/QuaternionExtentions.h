#pragma once

#include <limits>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "library/math/Space.h"

namespace Tolva::Extensions::QuaternionExtentions {

using engine::Quaternion;

// The turn, in its own space, that takes `rotationB` to `rotationA`.
Quaternion Difference(Quaternion rotationA, Quaternion rotationB);
Quaternion Rotate(Quaternion q1, Quaternion q2, Space relativeTo = Space::Self);
Quaternion Rotate(Quaternion q1, engine::Vector3 eulerAngles, Space relativeTo = Space::Self);
// One step toward `target`, always the short way round. `currentVelocity` starts with all four components zero.
Quaternion SmoothDamp(Quaternion rot, Quaternion target, Quaternion& currentVelocity, float smoothTime,
                      float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = engine::Time::Delta());
Quaternion AxisPitchYawRoll(Quaternion axis, float pitch, float yaw, float roll);
// False only when all four components are zero.
bool IsValid(Quaternion q);
bool IsNaN(Quaternion q);
engine::Vector4 ToVector4(Quaternion rot);

}  // namespace Tolva::Extensions::QuaternionExtentions
