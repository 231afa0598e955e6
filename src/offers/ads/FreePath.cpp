/*
 * Makes the choice of payment in one place, so that asking beforehand and paying follow the same
 * rule.
 */
#include "offers/ads/FreePath.h"

#include "offers/ads/AdManager.h"
#include "template/save/SaveManager.h"

FreePayment NextFreePayment() {
    return SaveManager::Instance()->GetTicketCount() > 0 ? FreePayment::Ticket : FreePayment::Advertisement;
}

FreePayment TakeFreePath(const engine::Handler<>& grant) {
    // Kept from before the spending: after the last ticket is gone, asking again would answer
    // Advertisement.
    const FreePayment payment = NextFreePayment();
    if (payment == FreePayment::Ticket) {
        SaveManager::Instance()->SpendTicket();
        grant();
    } else {
        AdManager::Instance()->ShowRewarded(grant);
    }
    return payment;
}
