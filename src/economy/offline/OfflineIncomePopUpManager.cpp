/*
 * Opens a panel when OfflineIncome is raised and pays the offer through one of two claims. Both
 * are guarded by unpaid, which a new offer sets and Pay clears. The plain claim calls Pay
 * directly, while the double one reaches it through the callback given to TakeFreePath.
 */
#include "economy/offline/OfflineIncomePopUpManager.h"

#include "economy/Figure.h"
#include "economy/offline/LoginController.h"
#include "economy/tickets/TicketIcon.h"
#include "engine/canvas/Text.h"
#include "engine/graphics/ParticleSystem.h"
#include "offers/ads/FreePath.h"
#include "template/AnalyticsManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"
#include "ui/sorting/SortingElement.h"

void OfflineIncomePopUpManager::SetOfflineIncomePanel(int offlineIncome) {
    offer = offlineIncome;
    unpaid = true;
    SetOfferText(Figure::Whole(offlineIncome));
    SetRewardedText(Figure::Whole(LoginController::Instance()->rewardedIncome));
    EnablePanel();
}

void OfflineIncomePopUpManager::EnablePanel() const {
    AnalyticsManager::Instance()->Event("OfflineIncome:Shown");
    if (ticketIcon) {
        ticketIcon->CheckTicket();
    }
    sortingElement->SetElementOpened();
    panel->SetActive(true);
}

// Leaves unpaid alone, so closing the panel neither pays nor drops the offer.
void OfflineIncomePopUpManager::DisablePanel() {
    sortingElement->SetElementClosed();
    panel->SetActive(false);
}

void OfflineIncomePopUpManager::ClaimOffer() {
    if (!unpaid) {
        return;
    }
    AnalyticsManager::Instance()->Event("OfflineIncome:Claimed");
    Pay(1);
    Raise<OfflineMoneyEarned>();
}

void OfflineIncomePopUpManager::ClaimRewarded() {
    if (!unpaid) {
        return;
    }
    // Asked before the free path is taken, since taking it may change what the next payment would
    // be.
    if (NextFreePayment() == FreePayment::Advertisement) {
        AnalyticsManager::Instance()->Event("OfflineIncome:Claimed2X");
    }
    TakeFreePath({this, &OfflineIncomePopUpManager::ClaimDoubleOffer});
    Raise<OfflineMoneyEarned>();
}

void OfflineIncomePopUpManager::ClaimDoubleOffer() {
    // Checked again because the callback may come later, when the plain claim has already paid.
    if (unpaid) {
        Pay(2);
    }
}

void OfflineIncomePopUpManager::PlayParticle() const {
    if (dollarBlastParticle) {
        dollarBlastParticle->Play();
    }
}

void OfflineIncomePopUpManager::SetOfferText(std::string_view text) const {
    offerText->SetText(text);
}

void OfflineIncomePopUpManager::SetRewardedText(std::string_view text) const {
    rewardedOfferText->SetText(text);
}

void OfflineIncomePopUpManager::OnEnable() {
    Listen(On<OfflineIncome>(), &OfflineIncomePopUpManager::SetOfflineIncomePanel);
}

void OfflineIncomePopUpManager::Pay(float times) {
    // Cleared first, so a claim made from inside a Paid listener finds nothing left to pay.
    unpaid = false;
    PlayParticle();
    SaveManager::Instance()->EarnMoney(times * static_cast<float>(offer));
    Paid();
}
