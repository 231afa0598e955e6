#include "library/motion/TweenFollow.h"

#include "engine/tween/Tweens.h"

using namespace engine;

namespace Tolva::Packages {

void TweenFollow::Follow(Transform& newTarget, Vector3 posOffset, Vector3 rotOffset) {
    Aim(newTarget, posOffset, rotOffset);
    targetLastPos = newTarget.Position();
    tween.Kill();
    tween = Tweens::Move(GetTransform(), targetLastPos, speed)
                .SetEase(ease)
                .SetUpdate(ToTweenUpdate(updateType))
                .KeepWhenComplete();
}

void TweenFollow::UnFollow() {
    tween.Kill();
    Aim(nullptr);
}

void TweenFollow::Tick() {
    if (target && !NearlyEqual(target->Position(), targetLastPos)) {
        targetLastPos = target->Position();
        tween.Reaim(targetLastPos + positionOffset);
    }
}

}  // namespace Tolva::Packages
