// Sends a ticket flying across the screen whenever one is spent.
#pragma once

#include "engine/core/ObjectTemplate.h"
#include "template/Singleton.h"

class TicketAnimationController : public Tolva::Singleton<TicketAnimationController> {
public:
    // Makes an object with a TicketUsedAnimation.
    engine::ObjectTemplate ticketAnimationTemplate;
    // The start is a child of this object.
    engine::Ref<engine::Transform> animStart;
    engine::Ref<engine::Transform> animEnd;

    void AnimateTicketUse() const;
};
