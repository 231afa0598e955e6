/*
 * Chains two scale tweens, the second begun by the completion of the first.
 */
#include "ui/widgets/ButtonClickAnimation.h"

#include "engine/tween/Tweens.h"

using namespace engine;

void ButtonClickAnimation::Animate() {
    // Otherwise the old pulse would keep writing the same scale.
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), initialScale * sizingFactor, startTime)
        .SetEase(startEasing)
        .OnComplete({this, [this] { Tweens::Scale(GetTransform(), initialScale, endTime).SetEase(endEasing); }});
}
