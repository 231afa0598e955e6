// Trails its target: each tick covers `speed` times the tick's length of the way that is left.
#pragma once

#include "library/motion/FollowBehaviour.h"
#include "library/motion/Steering.h"
#include "library/motion/UpdateType.h"

namespace Tolva::Packages {

class LerpFollow final : public Ticking<FollowBehaviour> {
public:
    bool followRotation = true;
    bool followPosition = true;

    void Follow(engine::Transform& newTarget, engine::Vector3 posOffset, engine::Vector3 rotOffset) override;
    void UnFollow() override;

    void OnCreate() override { steering = Steering(GetObject()); }

private:
    void Tick() override;

    bool follow = false;
    Steering steering;
};

}  // namespace Tolva::Packages
