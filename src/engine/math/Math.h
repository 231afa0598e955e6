// Vectors, rotations and the scalar helpers that go with them.
// Space is left-handed: +x right, +y up, +z forward. Angles are degrees; Euler angles apply z, then x, then y.
#pragma once

#include <algorithm>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// These do not zero themselves: give every field of such a type an initialiser.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Quaternion kNoRotation{1, 0, 0, 0};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Never leaves the range between `from` and `to`.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

// Where `value` lies between `from` and `to`, within 0..1; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Cuts toward zero and stops at the ends of the range of int; not-a-number gives 0.
int SaturateToInt(double value);
// The sum, held at the ends of the range of int instead of wrapping.
int SaturatingAdd(int a, int b);

// The same turn, between -180 and 180 degrees.
float ShortestAngle(float degrees);

template <class Vector>
float SquaredLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

template <class Vector>
bool NearlyEqual(const Vector& a, const Vector& b) {
    return SquaredLength(a - b) < 9.9999994e-11f;
}

// Divides axis by axis; an axis whose scale is 0 gives 0.
Vector3 Unscale(Vector3 vector, Vector3 scale);

Quaternion FromEuler(Vector3 degrees);
// Each angle lies within 0..360.
Vector3 ToEuler(Quaternion rotation);
// No rotation when the axis is zero.
Quaternion AngleAxis(float degrees, Vector3 axis);
// Turns +z toward `forward`. No rotation when `forward` is zero.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

}  // namespace engine
