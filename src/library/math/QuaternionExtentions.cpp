/*
 * Combines, damps and tests rotations held as quaternions. In a product the right-hand factor acts
 * first, so the side on which a turn is multiplied settles whose axes it follows.
 */
#include "library/math/QuaternionExtentions.h"

#include "engine/math/Motion.h"

using namespace engine;

namespace Tolva::Extensions::QuaternionExtentions {

Quaternion Difference(Quaternion rotationA, Quaternion rotationB) {
    return glm::inverse(rotationB) * rotationA;
}

Quaternion Rotate(Quaternion q1, Quaternion q2, Space relativeTo) {
    return relativeTo == Space::Self ? q1 * q2 : q2 * q1;
}

Quaternion Rotate(Quaternion q1, Vector3 eulerAngles, Space relativeTo) {
    return Rotate(q1, FromEuler(eulerAngles), relativeTo);
}

Quaternion SmoothDamp(Quaternion rot, Quaternion target, Quaternion& currentVelocity, float smoothTime, float maxSpeed,
                      float deltaTime) {
    if (deltaTime == 0) {
        return rot;
    }
    // A quaternion and its negation are the same rotation, so the goal takes the sign nearer to
    // `rot`; otherwise the components could travel the long way round.
    const Quaternion goal = glm::dot(rot, target) > 0 ? target : -target;
    Quaternion damped = rot;
    for (int i = 0; i < Quaternion::length(); ++i) {
        damped[i] = engine::SmoothDamp(rot[i], goal[i], currentVelocity[i], smoothTime, maxSpeed, deltaTime);
    }
    const float length = glm::length(damped);
    damped *= length > 1e-5f ? 1 / length : 0;
    // Normalising shifted the result, so the velocity is taken again from the step really made.
    // This division is why a zero `deltaTime` returns early.
    currentVelocity = (damped - rot) / deltaTime;
    return damped;
}

Quaternion AxisPitchYawRoll(Quaternion axis, float pitch, float yaw, float roll) {
    // Pitch acts first, then yaw with roll, and `axis` last.
    return axis * FromEuler({0, yaw, roll}) * FromEuler({pitch, 0, 0});
}

bool IsValid(Quaternion q) {
    return ToVector4(q) != Vector4(0);
}

bool IsNaN(Quaternion q) {
    return glm::any(glm::isnan(ToVector4(q)));
}

Vector4 ToVector4(Quaternion rot) {
    return {rot.x, rot.y, rot.z, rot.w};
}

}  // namespace Tolva::Extensions::QuaternionExtentions
