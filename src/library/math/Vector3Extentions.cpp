/*
 * Edits, measures and turns three-component vectors without keeping any state; Random alone writes
 * to its argument. Measurements rest on Project and Reject, which need a unit direction, so most
 * callers normalise theirs first, as Flatten does. Distances along a direction come from a dot
 * product, and those across it from the flattened remainder. Turns about one axis go through the
 * plane rotation of Vector2Extentions, while sets of Euler angles go through quaternions.
 */
#include "library/math/Vector3Extentions.h"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/math/Motion.h"
#include "library/math/QuaternionExtentions.h"
#include "library/math/Vector2Extentions.h"

using namespace engine;

namespace Tolva::Extensions::Vector3Extentions {
namespace {

// What is left of `vector` without its part along `direction`.
Vector3 Flatten(Vector3 vector, Vector3 direction) {
    return Reject(vector, Normalized(direction));
}

}  // namespace

Vector3 SetX(Vector3 v, float newX) {
    return {newX, v.y, v.z};
}

Vector3 SetY(Vector3 v, float newY) {
    return {v.x, newY, v.z};
}

Vector3 SetZ(Vector3 v, float newZ) {
    return {v.x, v.y, newZ};
}

Vector3 AddX(Vector3 v, float addX) {
    return SetX(v, v.x + addX);
}

Vector3 AddY(Vector3 v, float addY) {
    return SetY(v, v.y + addY);
}

Vector3 AddZ(Vector3 v, float addZ) {
    return SetZ(v, v.z + addZ);
}

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

Vector2 XZ(Vector3 v) {
    return {v.x, v.z};
}

Vector3 XZ(Vector2 v) {
    return {v.x, 0, v.y};
}

Vector3 Abs(Vector3 v) {
    return glm::abs(v);
}

Vector3 Invert(Vector3 v) {
    return Reciprocal(v);
}

Vector3 Reciprocal(Vector3 v) {
    return 1.0f / v;
}

Vector3 FromTo(Vector3 a, Vector3 b) {
    return b - a;
}

std::array<float, 3> AsEnumerable(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

Vector3 Average(std::span<const Vector3> source) {
    return std::accumulate(source.begin(), source.end(), Vector3(0)) / static_cast<float>(source.size());
}

Vector3 Round(Vector3 vector) {
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return {std::nearbyint(vector.x), std::nearbyint(vector.y), std::nearbyint(vector.z)};
}

bool HasNaN(Vector3 v) {
    return glm::any(glm::isnan(v));
}

bool NearlyEqual(Vector3 a, Vector3 b, float maxDifference) {
    // The second test is strict and looks at each axis alone, so the distance between two accepted
    // points may exceed `maxDifference`.
    return engine::NearlyEqual(a, b) || glm::all(glm::lessThan(Abs(a - b), Vector3(maxDifference)));
}

std::string ToString(Vector3 v, int significantFigures) {
    // Argument 0 is the number of decimals and is used by all three fields, hence the explicit
    // indices.
    return fmt::format("({1:.{0}f}, {2:.{0}f}, {3:.{0}f})", significantFigures, v.x, v.y, v.z);
}

void Random(Vector3& myVector, Vector3 min, Vector3 max) {
    for (int axis = 0; axis < Vector3::length(); ++axis) {
        // Each axis is drawn separately, so the point falls in the box between the two corners.
        myVector[axis] = engine::Random::Range(min[axis], max[axis]);
    }
}

Vector3 Project(Vector3 vector, Vector3 projectedVector) {
    // The dot product is the length along the unit vector. With a vector of length 2 the result
    // would be four times too long.
    return projectedVector * glm::dot(vector, projectedVector);
}

Vector3 Reject(Vector3 vector, Vector3 rejectedVector) {
    return vector - Project(vector, rejectedVector);
}

Vector3 NearestPointOnAxis(Vector3 axisDirection, Vector3 point, bool isNormalized) {
    return Project(point, isNormalized ? axisDirection : Normalized(axisDirection));
}

Vector3 NearestPointOnLine(Vector3 lineDirection, Vector3 point, Vector3 pointOnLine, bool isNormalized) {
    // Works relative to a point on the line, then shifts back. For a line along +x through (0, 1,
    // 0), the point (3, 5, 0) becomes (3, 4, 0), projects to (3, 0, 0) and returns as (3, 1, 0).
    return pointOnLine + NearestPointOnAxis(lineDirection, point - pointOnLine, isNormalized);
}

Vector3 InDirection(Vector3 vector, Vector3 newDirection) {
    return glm::length(vector) * Normalized(newDirection);
}

Vector3 NormalizedDirection(Vector3 a, Vector3 b) {
    return Normalized(b - a);
}

Vector3 AddMagnitude(Vector3 vec, float magnitudeOffset) {
    const float magnitude = glm::length(vec);
    // An offset below minus the length turns the vector round: length 2 with offset -3 gives
    // length 1 the opposite way.
    return vec / magnitude * (magnitude + magnitudeOffset);
}

Vector3 ClampMagnitudeInDirection(Vector3 vector, Vector3 direction, float clampValue) {
    const float along = glm::dot(vector, direction);
    // Adds only the excess along `direction`, so the part across it is untouched. With 5 along and
    // a limit of 2, it adds -3 times the direction.
    return vector + direction * (glm::clamp(along, -clampValue, clampValue) - along);
}

Vector3 Reflect(Vector3 inDirection, Vector3 inNormal, float coefficientOfRestitution) {
    // With the normal +y, (1, -1, 0) gives (0, -2, 0) - (1, -1, 0) = (-1, -1, 0). The normal may
    // have any length but zero, as NearestPointOnAxis normalises it.
    return (2.0f * NearestPointOnAxis(inNormal, inDirection) - inDirection) * coefficientOfRestitution;
}

Vector3 ProjectOnPlane(Vector3 vector, Plane plane) {
    // The vector is treated as a point and moved back along the normal by its signed distance, so
    // the plane's own position counts too.
    return vector - plane.normal * plane.SignedDistance(vector);
}

float SqrDistance(Vector3 a, Vector3 b) {
    return SquaredLength(a - b);
}

float DistanceXZ(Vector3 v1, Vector3 v2) {
    return glm::distance(XZ(v1), XZ(v2));
}

float SignedDistanceInDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction) {
    return glm::dot(toVector - fromVector, Normalized(direction));
}

float DistanceInDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction) {
    return std::abs(SignedDistanceInDirection(fromVector, toVector, direction));
}

float SqrDistanceAgainstDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction) {
    return SquaredLength(Flatten(toVector - fromVector, direction));
}

float DistanceAgainstDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction) {
    return std::sqrt(SqrDistanceAgainstDirection(fromVector, toVector, direction));
}

float SignedDistanceAgainstDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction) {
    const float distance = DistanceAgainstDirection(fromVector, toVector, direction);
    // The size is measured across the direction, but the sign comes from along it: an offset of
    // (3, -4, 0) against +y gives -3.
    return SignedDistanceInDirection(fromVector, toVector, direction) < 0 ? -distance : distance;
}

float SignedDirectionAgainstDirection(Vector3 fromVector, Vector3 toVector, Vector3 direction) {
    // Both arguments are used as vectors from the origin here, not as the ends of an offset.
    return glm::dot(Flatten(fromVector, direction), Flatten(toVector, direction));
}

float DegreesAgainstDirection(Vector3 a, Vector3 b, Vector3 direction) {
    return std::abs(SignedDegreesAgainstDirection(a, b, direction));
}

float SignedDegreesAgainstDirection(Vector3 a, Vector3 b, Vector3 direction) {
    const Vector3 from = Normalized(Flatten(a, direction));
    const Vector3 to = Normalized(Flatten(b, direction));
    const float degrees = DegreesBetween(from, to);
    // The cross product shows which way the turn runs about `direction`: from +z to +x about +y is
    // +90. Only the sign is used, so `direction` need not be of unit length.
    return glm::dot(direction, glm::cross(from, to)) < 0 ? -degrees : degrees;
}

float AngleDirection(Vector3 forward, Vector3 targetDir, Vector3 up) {
    // With forward +z and up +y the cross product is -x, so a target on that side gives 1.
    return glm::sign(glm::dot(glm::cross(forward, up), targetDir));
}

float GetPitch(Vector3 v) {
    // The horizontal length is never negative, which keeps the pitch within -90..90. For (0, 1, 1)
    // it is -45.
    return -glm::degrees(std::atan2(v.y, glm::length(XZ(v))));
}

float GetYaw(Vector3 v) {
    // x comes first so that the angle starts at +z; it lies within -180..180.
    return glm::degrees(std::atan2(v.x, v.z));
}

Vector2 GetPitchAndYaw(Vector3 v) {
    return {GetPitch(v), GetYaw(v)};
}

Vector3 DirectionFromPitchAndYaw(float pitch, float yaw, float roll) {
    return FromEuler({pitch, yaw, roll}) * kForward;
}

Vector3 CreateXZWithDegrees(float degrees) {
    return RotateY(kForward, degrees);
}

Vector3 RotateX(Vector3 v, float degrees) {
    return {v.x, Vector2Extentions::Rotate({v.y, v.z}, degrees)};
}

Vector3 RotateY(Vector3 v, float degrees) {
    // Counter-clockwise in the xz pair runs from +x to +z, so the angle is negated to make 90
    // degrees take +z to +x. The way back through XZ sets y to zero, so the old height is put in
    // again.
    return SetY(XZ(Vector2Extentions::Rotate(XZ(v), -degrees)), v.y);
}

Vector3 RotateZ(Vector3 v, float degrees) {
    return {Vector2Extentions::Rotate(XY(v), degrees), v.z};
}

Vector3 RotateRight90(Vector3 vec) {
    // The same turn as RotateY by 90 degrees, but exact, as no sine or cosine is rounded.
    return {vec.z, vec.y, -vec.x};
}

Vector3 RotateLeft90(Vector3 vec) {
    return {-vec.z, vec.y, vec.x};
}

Vector3 Rotate(Vector3 rotation, Vector3 eulerAngles, Space space) {
    // Goes through quaternions because turns about different axes do not simply add up angle by
    // angle.
    return ToEuler(QuaternionExtentions::Rotate(FromEuler(rotation), eulerAngles, space));
}

}  // namespace Tolva::Extensions::Vector3Extentions
