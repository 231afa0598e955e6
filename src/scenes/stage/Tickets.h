#pragma once

#include "economy/tickets/TicketIcon.h"
#include "scenes/stage/StageContext.h"

// The ticket counter, and the flight of a ticket that is spent.
void BuildTickets(const StageContext& stage);

// Puts the badge that says "a ticket pays for this" on a button's top right corner.
TicketIcon& AddTicketBadge(engine::SceneObject& button, float size = 96);
