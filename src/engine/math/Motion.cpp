/*
 * Steps a value toward a target, and blends, builds and measures turns, with guards for zero
 * vectors and rounding.
 */
#include "engine/math/Motion.h"

#include <cmath>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    const float duration = std::max(smoothTime, 1e-4f);
    const float stiffness = 2 / duration;
    // Limiting the offset limits the speed: from afar the value chases a point at most `maxSpeed *
    // duration` away.
    const float offset = glm::clamp(current - target, -maxSpeed * duration, maxSpeed * duration);
    const float drift = (velocity + stiffness * offset) * deltaTime;
    const float decay = std::exp(-stiffness * deltaTime);
    const float next = current - offset + (offset + drift) * decay;
    // The step has crossed to the other side of the target, so it ends there at rest.
    if ((current - target) * (next - target) < 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - stiffness * drift) * decay;
    return next;
}

Quaternion LerpRotation(Quaternion from, Quaternion to, float t) {
    // A quaternion and its negative are the same turn; the sign is chosen for the shorter way.
    // Blending shortens the quaternion, so it is normalized again.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

Quaternion RotationBetween(Vector3 from, Vector3 to) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    return start == Vector3(0) || end == Vector3(0) ? kNoRotation : Quaternion(start, end);
}

float DegreesBetween(Vector3 from, Vector3 to) {
    const glm::dvec3 a = from;
    const glm::dvec3 b = to;
    const double lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos gives not-a-number.
    return lengths < 1e-15
               ? 0
               : static_cast<float>(glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0, 1.0))));
}

}  // namespace engine
