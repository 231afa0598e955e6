// Geometry on points and directions. Angles are degrees. "In" a direction measures along it, "against" it across it.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/math/Math.h"
#include "engine/math/Plane.h"
#include "library/math/Space.h"

namespace Tolva::Extensions::Vector3Extentions {

using engine::Vector2;
using engine::Vector3;

inline constexpr Vector3 half{0.5f};

Vector3 SetX(Vector3 v, float newX);
Vector3 SetY(Vector3 v, float newY);
Vector3 SetZ(Vector3 v, float newZ);
Vector3 AddX(Vector3 v, float addX);
Vector3 AddY(Vector3 v, float addY);
Vector3 AddZ(Vector3 v, float addZ);
Vector2 XY(Vector3 v);
Vector2 XZ(Vector3 v);
Vector3 XZ(Vector2 v);
Vector3 Abs(Vector3 v);
// Both give one over each component.
Vector3 Invert(Vector3 v);
Vector3 Reciprocal(Vector3 v);
Vector3 FromTo(Vector3 a, Vector3 b);
std::array<float, 3> AsEnumerable(Vector3 vector);
// Not a number for no vectors.
Vector3 Average(std::span<const Vector3> source);
// Halves go to the even neighbour.
Vector3 Round(Vector3 vector);
bool HasNaN(Vector3 v);
bool NearlyEqual(Vector3 a, Vector3 b, float maxDifference = 0.001f);
// "(1.23, 2.00, 3.00)" for two figures, which count the decimals.
std::string ToString(Vector3 v, int significantFigures);
void Random(Vector3& myVector, Vector3 min, Vector3 max);

// These two take the second vector as being of unit length.
Vector3 Project(Vector3 vector, Vector3 projectedVector);
Vector3 Reject(Vector3 vector, Vector3 rejectedVector);
Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized = false);
Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine, bool isNormalized = false);
Vector3 InDirection(Vector3 vector, Vector3 newDirection);
Vector3 NormalizedDirection(Vector3 a, Vector3 b);
Vector3 AddMagnitude(Vector3 vec, float magnitudeOffset);
// `direction` is of unit length.
Vector3 ClampMagnitudeInDirection(Vector3 vector, Vector3 direction, float clampValue);
// Mirrors about the normal, not about the surface: the part along the normal keeps its sign.
Vector3 Reflect(Vector3 inDirection, Vector3 inNormal, float coefficientOfRestitution = 1);
Vector3 ProjectOnPlane(Vector3 vector, engine::Plane plane);

float SqrDistance(Vector3 a, Vector3 b);
float DistanceXZ(Vector3 v1, Vector3 v2);
float SignedDistanceInDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction);
float DistanceInDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction);
float SqrDistanceAgainstDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction);
float DistanceAgainstDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction);
// Negative when `toVector` lies behind `fromVector`, seen along `direction`.
float SignedDistanceAgainstDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction);
// The dot product of the two vectors, flattened along `direction`.
float SignedDirectionAgainstDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction);
float DegreesAgainstDirection(Vector3 a, Vector3 b, Vector3 direction);
float SignedDegreesAgainstDirection(Vector3 a, Vector3 b, Vector3 direction);
// 1 for a target to the left, -1 to the right, 0 straight ahead or behind.
float AngleDirection(Vector3 forward, Vector3 targetDir, Vector3 up);

// Straight up is -90.
float GetPitch(Vector3 v);
// +z is 0 and +x is 90.
float GetYaw(Vector3 v);
Vector2 GetPitchAndYaw(Vector3 v);
Vector3 DirectionFromPitchAndYaw(float pitch, float yaw, float roll = 0);
Vector3 CreateXZWithDegrees(float degrees);

Vector3 RotateX(Vector3 v, float degrees);
Vector3 RotateY(Vector3 v, float degrees);
Vector3 RotateZ(Vector3 v, float degrees);
Vector3 RotateRight90(Vector3 vec);
Vector3 RotateLeft90(Vector3 vec);
// Turns one set of Euler angles by another.
Vector3 Rotate(Vector3 rotation, Vector3 eulerAngles, Space space = Space::Self);

}  // namespace Tolva::Extensions::Vector3Extentions
