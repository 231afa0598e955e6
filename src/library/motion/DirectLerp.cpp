/*
 * Starts a lerp toward a point or an object, then on each tick works out the goal afresh, advances
 * toward it and finishes once it is within reach.
 */
#include "library/motion/DirectLerp.h"

using namespace engine;

namespace Tolva::Packages {

void DirectLerp::MoveTo(Vector3 point, Vector3 eulerAngles, Callback onStart, Callback onUpdate, Callback onComplete) {
    Begin(point, eulerAngles, std::move(onUpdate), std::move(onComplete));
    onStart();
}

void DirectLerp::MoveTo(Transform& destination, Vector3 posOffset, Callback onStart, Callback onUpdate,
                        Callback onComplete) {
    positionOffset = posOffset;
    // `onStart` is held back from the inner call, so that it runs only after `target` is set.
    MoveTo(destination.Position(), destination.Euler(), nullptr, std::move(onUpdate), std::move(onComplete));
    target = isTargetMoving ? &destination : nullptr;
    onStart();
}

void DirectLerp::Tick() {
    if (!lerp) {
        return;
    }
    const Vector3 goal = (target ? target->Position() : desiredPos) + positionOffset;
    if (Advance(goal, target ? target->Rotation() : FromEuler(desiredRot)) && IsWithinReach(goal)) {
        Reached();
    }
}

}  // namespace Tolva::Packages
