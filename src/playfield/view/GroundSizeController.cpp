/*
 * Resizes the ground on each stage change, by the share that the current stage's radius has of the
 * largest one.
 */
#include "playfield/view/GroundSizeController.h"

#include "engine/tween/Tweens.h"
#include "playfield/springs/SpringManager.h"
#include "playfield/springs/SpringStageController.h"

using namespace engine;

Ref<SpringManager> GroundSizeController::SpringManager() {
    return SpringStageController::SpringManager();
}

float GroundSizeController::MaxRadius() {
    return SpringManager()->MaxStageRadius();
}

void GroundSizeController::SetScale() const {
    // The factor applies to the initial scale, so repeated changes do not compound: 15 out of 30
    // is half the initial size every time.
    const float factor = springStageController->CurrentStageDistance() / MaxRadius();
    Tweens::Kill(GetTransform());
    Tweens::Scale(GetTransform(), _initScale * factor, animationTime);
}

void GroundSizeController::OnEnable() {
    Listen(springStageController->StageChanged, &GroundSizeController::SetScale);
}
