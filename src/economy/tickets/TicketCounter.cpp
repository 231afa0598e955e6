/*
 * Redraws number, visibility and icon pulse together from the count in the save, whenever that
 * count changes or a load finishes.
 */
#include "economy/tickets/TicketCounter.h"

#include "economy/Figure.h"
#include "engine/canvas/Text.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

int TicketCounter::TicketCount() const {
    return SaveManager::Instance()->GetTicketCount();
}

void TicketCounter::TicketCountChanged() {
    SetTicketText(Figure::Whole(TicketCount()));
    CheckTicketCount();
    AnimateMoneyIcon();
}

void TicketCounter::SetTicketText(std::string_view text) const {
    ticketText->SetText(text);
}

void TicketCounter::OnEnable() {
    // The leading :: picks the event; inside this class the bare name means the method.
    Listen(On<::TicketCountChanged>(), &TicketCounter::TicketCountChanged);
    Listen(On<GameLoadFinished>(), &TicketCounter::TicketCountChanged);
}
