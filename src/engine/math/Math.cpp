/*
 * Converts between rotations and angles, and guards the arithmetic around them. The public
 * functions take and give degrees. A zero axis, direction or scale gives a neutral result instead
 * of a division by zero.
 */
#include "engine/math/Math.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

float WithinFullTurn(float radians) {
    const float degrees = glm::degrees(radians);
    // Rounding noise just below zero would otherwise read as almost a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

int SaturateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Not-a-number is tested first, because clamping would let it through to a cast with no
    // defined result.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int SaturatingAdd(int a, int b) {
    // The sum is made as a double, which cannot overflow here, and only then cut to the range of
    // int.
    return SaturateToInt(static_cast<double>(a) + b);
}

float ShortestAngle(float degrees) {
    // Takes away the nearest whole number of turns: 270 gives -90, and -190 gives 170.
    return std::remainder(degrees, 360.0f);
}

Vector3 Unscale(Vector3 vector, Vector3 scale) {
    const auto divide = [](float value, float by) { return by == 0 ? 0.0f : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 axes = glm::mat3_cast(glm::normalize(rotation));
    // The length of the forward axis on the ground plane. Near zero, that axis no longer tells the
    // yaw.
    const float level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = std::atan2(-axes[2].y, level);
    if (level < 1e-4f) {
        // Looking straight up or down, yaw and roll are the same turn.
        return {WithinFullTurn(pitch), WithinFullTurn(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {WithinFullTurn(pitch), WithinFullTurn(std::atan2(axes[2].x, axes[2].z)),
            WithinFullTurn(std::atan2(axes[0].y, axes[1].y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? kNoRotation : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) {
        return kNoRotation;
    }
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` is zero or lies along `forward`. The right axis then comes from kRight less its part
    // along z, or from kUp when z lies too close to kRight for that.
    if (x == Vector3(0)) {
        x = std::abs(z.x) < 0.9f ? glm::normalize(kRight - z * z.x) : glm::normalize(glm::cross(kUp, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace engine
