/*
 * Makes a new ticket object for each use and leaves the flight and the cleanup to it.
 */
#include "economy/tickets/TicketAnimationController.h"

#include "economy/tickets/TicketUsedAnimation.h"

using namespace engine;

void TicketAnimationController::AnimateTicketUse() const {
    SceneObject& ticket = Instantiate(ticketAnimationTemplate, GetObject());
    // The copy is placed under this object, as animStart is, so the local position fits both.
    ticket.GetTransform().SetLocalPosition(animStart->LocalPosition());
    ticket.GetComponent<TicketUsedAnimation>()->Animate(animEnd->Position(), Vector3(1));
}
