#include "library/motion/LerpMovement.h"

#include "engine/core/Time.h"

using namespace engine;

namespace Tolva::Packages {

void LerpMovement::Reached() {
    target = nullptr;
    lerp = false;
    ReportArrival();
}

void LerpMovement::Begin(Vector3 point, Vector3 eulerAngles, Callback onUpdate, Callback onComplete) {
    BeginMove(std::move(onUpdate), std::move(onComplete));
    desiredPos = point;
    desiredRot = eulerAngles;
    target = nullptr;
    lerp = true;
    currentLerpTime = 0;
}

bool LerpMovement::Advance(Vector3 position, Quaternion rotation) {
    if (lerpTime <= 0) {
        lerpTime = 1;
    }
    currentLerpTime = std::min(currentLerpTime + Time::Delta(), lerpTime);
    if (!ReportProgress()) {
        return false;
    }
    // While game time stands still the same share would be covered again in every frame.
    if (Time::Delta() > 0) {
        steering.MoveToward(position, currentLerpTime / lerpTime);
        steering.TurnToward(rotation, currentLerpTime / lerpTime);
    }
    return true;
}

}  // namespace Tolva::Packages
