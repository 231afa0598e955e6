// Keeps its object with another one that moves. Following a new target ends the following of the old one.
#pragma once

#include "engine/core/Component.h"

namespace Tolva::Packages {

class FollowBehaviour : public engine::Component {
public:
    // None while nothing is followed.
    engine::Ref<engine::Transform> target;
    // Each kind of follower says what this means to it.
    float speed = 1;
    // In world space.
    engine::Vector3 positionOffset{0};
    // Euler angles, applied after the target's rotation.
    engine::Vector3 rotationOffset{0};

    virtual void Follow(engine::Transform& newTarget, engine::Vector3 posOffset, engine::Vector3 rotOffset) = 0;
    virtual void UnFollow() = 0;

protected:
    void Aim(engine::Ref<engine::Transform> newTarget, engine::Vector3 posOffset = {}, engine::Vector3 rotOffset = {}) {
        target = newTarget;
        positionOffset = posOffset;
        rotationOffset = rotOffset;
    }
};

}  // namespace Tolva::Packages
