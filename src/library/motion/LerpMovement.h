// What the interpolating movers share. Each tick covers a growing share of the way that is left, so the object
// gathers speed and is on its goal once `lerpTime` is up.
#pragma once

#include "library/motion/MovementBehaviour.h"
#include "library/motion/Steering.h"

namespace Tolva::Packages {

class LerpMovement : public MovementBehaviour {
public:
    // Zero or less becomes 1.
    float lerpTime = 1;

    // Ends the move where the object is, and reports the arrival.
    void Reached();

    void OnCreate() override { steering = Steering(GetObject()); }

protected:
    void Begin(engine::Vector3 point, engine::Vector3 eulerAngles, Callback onUpdate, Callback onComplete);
    // One tick toward a goal. False when the listener has replaced the move instead.
    bool Advance(engine::Vector3 position, engine::Quaternion rotation);

    engine::Vector3 desiredPos{0};
    engine::Vector3 desiredRot{0};
    // None for a fixed point. Should it be destroyed, the move goes on to where it stood at the call.
    engine::Ref<engine::Transform> target;
    bool lerp = false;
    float currentLerpTime = 0;

private:
    Steering steering;
};

}  // namespace Tolva::Packages
