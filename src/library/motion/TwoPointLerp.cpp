#include "library/motion/TwoPointLerp.h"

using namespace engine;

namespace Tolva::Packages {
namespace {

constexpr float kArcHeight = 3;

}  // namespace

void TwoPointLerp::MoveTo(Vector3 point, Vector3 eulerAngles, Callback onStart, Callback onUpdate,
                          Callback onComplete) {
    Begin(point, eulerAngles, std::move(onUpdate), std::move(onComplete));
    midPoint = CalculateMidPoint(point);
    midpointReached = false;
    onStart();
}

void TwoPointLerp::MoveTo(Transform& destination, Vector3 posOffset, Callback onStart, Callback onUpdate,
                          Callback onComplete) {
    positionOffset = posOffset;
    MoveTo(destination.Position() + posOffset, destination.Euler(), nullptr, std::move(onUpdate),
           std::move(onComplete));
    target = isTargetMoving ? &destination : nullptr;
    onStart();
}

Vector3 TwoPointLerp::CalculateMidPoint(Vector3 point) const {
    return Lerp(GetTransform().Position(), point, 0.5f) + kUp * kArcHeight;
}

void TwoPointLerp::Tick() {
    if (lerp && midpointReached) {
        Descend();
    } else if (lerp) {
        Rise();
    }
}

void TwoPointLerp::Rise() {
    if (Advance(midPoint, FromEuler(desiredRot)) && IsWithinReach(midPoint)) {
        midpointReached = true;
        currentLerpTime = 0;
    }
}

void TwoPointLerp::Descend() {
    const Vector3 goal = target ? target->Position() + positionOffset : desiredPos;
    if (Advance(goal, target ? target->Rotation() : FromEuler(desiredRot)) &&
        (IsWithinReach(goal) || currentLerpTime == lerpTime)) {
        Reached();
    }
}

}  // namespace Tolva::Packages
