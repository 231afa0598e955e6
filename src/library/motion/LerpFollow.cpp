#include "library/motion/LerpFollow.h"

#include "engine/core/Time.h"

using namespace engine;

namespace Tolva::Packages {

void LerpFollow::Follow(Transform& newTarget, Vector3 posOffset, Vector3 rotOffset) {
    Aim(newTarget, posOffset, rotOffset);
    follow = true;
}

void LerpFollow::UnFollow() {
    follow = false;
    Aim(nullptr);
}

void LerpFollow::Tick() {
    if (!follow || !target) {
        return;
    }
    const float share = speed * Time::Delta();
    if (followPosition) {
        steering.MoveToward(target->Position() + positionOffset, share);
    }
    if (followRotation) {
        steering.TurnToward(target->Rotation() * FromEuler(rotationOffset), share);
    }
}

}  // namespace Tolva::Packages
