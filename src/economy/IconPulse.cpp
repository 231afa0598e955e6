/*
 * Plays a two-loop yoyo tween sized from the scale that Attach stored, so pulses do not add up;
 * Attach must come before Play.
 */
#include "economy/IconPulse.h"

#include "engine/tween/Tweens.h"

using namespace engine;

void IconPulse::Attach(Transform& target) {
    icon = target;
    initScale = target.LocalScale();
}

void IconPulse::Play(float scaleFactor, float secondsEachWay) {
    if (running.IsPlaying()) {
        return;
    }
    Tweens::Kill(*icon, true);
    running = Tweens::Scale(*icon, initScale * scaleFactor, secondsEachWay).SetLoops(2, LoopType::Yoyo);
}
