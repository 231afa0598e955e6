/*
 * Reads the count from the save at each change, so the event need not carry a number.
 */
#include "economy/tickets/TicketIcon.h"

#include "template/events/Events.h"
#include "template/save/SaveManager.h"

void TicketIcon::CheckTicket() {
    ticketIcon->SetActive(SaveManager::Instance()->GetTicketCount() > 0);
}

void TicketIcon::OnEnable() {
    Listen(On<TicketCountChanged>(), &TicketIcon::CheckTicket);
}
