// Ways to get from one value or direction to another.
#pragma once

#include "engine/math/Math.h"

namespace engine {

// One step of a critically damped spring that arrives in about `smoothTime` seconds and never overshoots.
// `velocity` carries the motion from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);

// Blends the short way round; `t` stays within 0..1.
Quaternion LerpRotation(Quaternion from, Quaternion to, float t);
// The shortest turn from one direction to another. No rotation when either is zero.
Quaternion RotationBetween(Vector3 from, Vector3 to);
// Within 0..180; 0 when either vector is zero.
float DegreesBetween(Vector3 from, Vector3 to);

}  // namespace engine
