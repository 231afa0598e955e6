// Between the engine's maths and Bullet's. The algebra is the same in either handedness, so no axis is flipped.
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/physics/Rigidbody.h"

namespace engine {

inline btVector3 ToBullet(Vector3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(const Pose& pose) {
    const Quaternion& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion turn = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quaternion(turn.w(), turn.x(), turn.y(), turn.z())};
}

}  // namespace engine
