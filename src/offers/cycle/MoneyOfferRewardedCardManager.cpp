/*
 * Prices an offer from the player's income, shows that sum and later pays it. EnableCard sets the
 * price, Claim arranges the payment, and ClaimRewarded runs as its callback to add the money and
 * finish the offer.
 */
#include "offers/cycle/MoneyOfferRewardedCardManager.h"

#include "economy/Figure.h"
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "engine/canvas/Text.h"
#include "engine/graphics/ParticleSystem.h"
#include "offers/ads/FreePath.h"
#include "template/save/SaveManager.h"

void MoneyOfferRewardedCardManager::SetPrice() {
    // An income figure of 1000 with the default constant of 0.5 gives an offer of 500.
    _offeredMoney = EarnedMoneyAmountCalculator::Instance()->GetTotalMaxEarnedMoney() * offerConstant;
    priceText->SetText(Figure::Whole(*_offeredMoney));
}

void MoneyOfferRewardedCardManager::EnableCard() {
    // Priced before the base class shows the card, so an old sum does not appear.
    SetPrice();
    RewardedCardManager::EnableCard();
}

// Counted and reported when the advertisement is asked for, and not at all for a ticket.
void MoneyOfferRewardedCardManager::Claim(bool minimized) {
    ClaimFromMinimized = minimized;
    if (TakeFreePath({this, &MoneyOfferRewardedCardManager::ClaimRewarded}) == FreePayment::Advertisement) {
        SaveManager::Instance()->IncreaseNumberOfTheSpecialOfferUses();
        ReportClaim();
    }
}

void MoneyOfferRewardedCardManager::ClaimRewarded() {
    // The optional tells an offer that was not yet priced from one priced at 0.
    if (!_offeredMoney) {
        SetPrice();
    }
    SaveManager::Instance()->EarnMoney(*_offeredMoney);
    if (dollarBillParticle) {
        dollarBillParticle->Play();
    }
    FinishGrant();
}
