/*
 * Runs two tweens side by side, then a routine that ends with the object's destruction.
 */
#include "economy/tickets/TicketUsedAnimation.h"

#include "engine/canvas/Animator.h"
#include "engine/tween/Tweens.h"

using namespace engine;

void TicketUsedAnimation::Animate(Vector3 position, Vector3 scale) {
    GetTransform().SetLocalScale(Vector3(0));
    Tweens::Move(GetTransform(), position, 1).SetEase(Ease::InOutQuad);
    // Growing takes 1.5 against 1 for the flight, so the end of the growth, not of the move,
    // starts the finish.
    Tweens::Scale(GetTransform(), scale, 1.5f).SetEase(Ease::InOutQuad).OnComplete([this] { StartRoutine(Finish()); });
}

Routine TicketUsedAnimation::Finish() {
    animator->SetEnabled(true);
    co_await WaitForSeconds(1);
    Destroy(GetObject());
}
