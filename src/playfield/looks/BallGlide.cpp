/*
 * Carries a ball's model smoothly across the jumps that its ball makes, and tweens its scale when
 * the ball appears, leaves its path or takes it up again. Each late update compares the ball's
 * first spring and its moving state with those of the frame before, so both are stored only after
 * the comparisons.
 */
#include "playfield/looks/BallGlide.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "playfield/balls/BallMovementController.h"
#include "playfield/springs/Spring.h"

using namespace engine;

void BallGlide::OnEnable() {
    lane = nullptr;
    shownAt = birthplace;
    body->SetLocalScale(Vector3(0.2f));
}

void BallGlide::OnLateUpdate() {
    const Vector3 position = GetTransform().Position();
    // The lane is compared by its watch, which names the spring without reading whether it still stands.
    const bool placed = lane.Life() != Lifespan::Watch();
    // A ball just enabled has no lane yet, so it swells even if wasMoving still matches from its
    // last use.
    if (!placed || movement->move != wasMoving) {
        swelling.Kill();
        swelling = Tweens::Scale(*body, Vector3(movement->move ? 1 : mergingSize), seconds).SetEase(Ease::OutBack);
    }
    const Ref<Spring> firstSpring = movement->GetTargetSprings().oppositeSprings[0];
    if (firstSpring.Life() != lane.Life() || (movement->move && !wasMoving)) {
        // The way back from the ball's new position to where the model was last shown. Added in
        // full at progress 0 it keeps the model in place; at 0.5 the easing leaves half of it.
        jump = shownAt - position;
        progress = 0;
    }
    lane = firstSpring;
    wasMoving = movement->move;
    if (progress >= 1) {
        // Kept up to date at rest too, because the next jump is measured from it.
        shownAt = position;
        return;
    }
    progress += Time::Delta() / seconds;
    shownAt = position + jump * (1 - Eased(Ease::InOutSine, progress));
    body->SetPosition(shownAt);
}
