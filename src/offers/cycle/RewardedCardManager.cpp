/*
 * Runs one offer from the opening of its card to a claim or a refusal. Claim notes where the press
 * came from and how it will be paid, then hands ClaimRewarded to TakeFreePath; ClaimRewarded
 * grants, reports and finishes. A refusal goes through MinimizeCard, which starts the small button
 * and either flies the card to it or closes the card at once. Both ways of refusing end in
 * DisableCard, which sets the offer clock going again through RewardedController.
 */
#include "offers/cycle/RewardedCardManager.h"

#include <fmt/core.h>

#include "economy/income/IncomeController.h"
#include "economy/tickets/TicketIcon.h"
#include "engine/canvas/Button.h"
#include "engine/tween/Tweens.h"
#include "offers/OfferEvents.h"
#include "offers/ads/FreePath.h"
#include "offers/balls/ExtraBallRewardedManager.h"
#include "offers/boosts/AutoClickController.h"
#include "offers/cycle/RewardedCard.h"
#include "offers/cycle/RewardedController.h"
#include "offers/minimized/MinimizedRewardedManager.h"
#include "offers/minimized/MinimizedRewardedPositionsManager.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/speed/SpeedManager.h"
#include "playfield/springs/SpringStageController.h"
#include "template/BehaviourExtentions.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

constexpr float kClaimDelay = 0.5f;
constexpr float kMinimizedScale = 0.1f;
constexpr int kBallsInOffer = 3;

// Empty for the kinds that have screens of their own.
std::string_view EventName(RewardedType type) {
    switch (type) {
        case RewardedType::IncomeRewarded:
            return "Income";
        case RewardedType::FreeClick:
            return "AutoClick";
        case RewardedType::SpeedIncrease:
            return "Speed";
        case RewardedType::ExtraBall:
            return "ExtraBall";
        case RewardedType::MoneyOffer:
            return "MoneyOffer";
        case RewardedType::ThreeBallOffer:
            return "ThreeBallOffer";
        default:
            return {};
    }
}

// Kinds without a name send nothing. For IncomeRewarded and the action "Shown", the text after the
// prefix is ":Shown:Income".
void Report(std::string_view prefix, std::string_view action, RewardedType type) {
    if (const std::string_view name = EventName(type); !name.empty()) {
        SendOfferEvent(prefix, fmt::format(":{}:{}", action, name));
    }
}

bool GivesBalls(RewardedType type) {
    return type == RewardedType::ExtraBall || type == RewardedType::ThreeBallOffer;
}

}  // namespace

void RewardedCardManager::OnEnable() {
    // The claim button ignores presses until kClaimDelay has passed. This is tied to the enabling
    // of the component, not to EnableCard, which leaves the claim button alone.
    DeactivateClaimButton();
    InvokeAction(*this, {this, &RewardedCardManager::ActivateClaimButton}, kClaimDelay);
}

void RewardedCardManager::OnStart() {
    _rect = rewardedCard->GetTransform();
}

void RewardedCardManager::OnUpdate() {
    // Holds the card at local depth 0 and leaves x and y to whatever moves it, such as the flight
    // in FlyToButton.
    if (const Vector3 position = _rect->LocalPosition(); position.z != 0) {
        _rect->SetLocalPosition({position.x, position.y, 0});
    }
}

void RewardedCardManager::EnableCard() {
    Report(kOnCard, "Shown", rewardedType);
    if (ticketIcon) {
        ticketIcon->CheckTicket();
    }
    // Hidden first, because a previous showing leaves it visible; it comes back after
    // enableNoThanksButtonDelay, 2 by default.
    noThanksButton->SetActive(false);
    rewardedCard->EnableCard(true);
    EnableNoThanksButton(enableNoThanksButtonDelay, true);
}

void RewardedCardManager::DisableCard() {
    rewardedCard->EnableCard(false);
    if (const auto controller = RewardedController::Instance()) {
        controller->SetShowRewarded(true);
    }
}

void RewardedCardManager::Claim(bool minimized) {
    if (GivesBalls(rewardedType) && BallsManager::Instance()->IsFull()) {
        return;
    }
    ClaimFromMinimized = minimized;
    // Both flags are set before TakeFreePath, since ReportClaim and FinishGrant read them once the
    // reward is due. The payment is asked for while the answer still concerns this claim.
    ClaimWithTicket = NextFreePayment() == FreePayment::Ticket;
    TakeFreePath({this, &RewardedCardManager::ClaimRewarded});
}

void RewardedCardManager::ClaimRewarded() {
    Grant();
    // MoneyOffer also falls to the default branch of Grant, so for that kind this version only
    // counts the use and finishes.
    if (rewardedType != RewardedType::MoneyOffer) {
        ReportClaim();
    }
    SaveManager::Instance()->IncreaseNumberOfTheSpecialOfferUses();
    FinishGrant();
}

void RewardedCardManager::Grant() const {
    switch (rewardedType) {
        case RewardedType::IncomeRewarded:
            IncomeController::Instance()->MultiplyIncome(multiplier, sec);
            break;
        case RewardedType::FreeClick:
            AutoClickController::Instance()->SetAutoClick(sec, true);
            break;
        case RewardedType::SpeedIncrease:
            SpeedManager::Instance()->StartSpeedRewarded(static_cast<float>(sec));
            break;
        case RewardedType::ExtraBall:
            ExtraBallRewardedManager::Instance()->GetExtraBall();
            break;
        case RewardedType::ThreeBallOffer:
            SpringStageController::Instance()->NewSprings(kBallsInOffer);
            break;
        default:
            break;
    }
}

// The blank before the colon, and the doubled colon after a ticket, are what the dashboards know these events by.
void RewardedCardManager::ReportClaim() const {
    // A ticket claim of ExtraBall sends ":ClaimedWithTicket::ExtraBall" after the prefix; without
    // a ticket it is ":Claimed:ExtraBall".
    Report(ClaimFromMinimized ? "SpecialOfferButtons :" : kOnCard, ClaimWithTicket ? "ClaimedWithTicket:" : "Claimed",
           rewardedType);
}

void RewardedCardManager::FinishGrant() {
    // Done for claims on the card too, as a button from an earlier refusal of the same offer may
    // still be standing.
    if (minimizedCard) {
        minimizedCard->EnableMinimizedObject(false);
    }
    if (!ClaimFromMinimized) {
        GrantedOnCard();
    }
}

void RewardedCardManager::MinimizeCard() {
    // A second press during the flight would report another refusal and start a second pair of
    // tweens.
    if (flying) {
        return;
    }
    Report(kOnCard, "Rejected", rewardedType);
    if (minimizedCard) {
        minimizedCard->StartCountDown(minimizedCardStayTime);
        minimizedCard->EnableMinimizedObject(true);
    }
    // EnableMinimizedObject has just tried to take a slot, so only now does HasMinimizedObject
    // tell whether there is a button to fly to. When other buttons hold all the slots, the card
    // closes without a flight. With lookForSlot false it flies without asking.
    if (minimizedCard &&
        (!lookForSlot || MinimizedRewardedPositionsManager::Instance()->HasMinimizedObject(*minimizedCard))) {
        FlyToButton();
    } else {
        rewardedCard->ResetPosition();
        DisableCard();
    }
}

void RewardedCardManager::FlyToButton() {
    flying = true;
    const auto land = [this] {
        flying = false;
        rewardedCard->ResetPosition();
        DisableCard();
    };
    // Two tweens of equal length. The end of the move puts the card back in its place and closes
    // it, and the end of the scaling restores its size, so the next showing starts from a whole
    // card. The offer clock stays paused until the move is over.
    Tweens::Move(*_rect, minimizePosition->Position(), minimizeTime).OnComplete({this, land});
    Tweens::Scale(*_rect, Vector3(kMinimizedScale), minimizeTime).OnComplete({rewardedCard, &RewardedCard::ResetScale});
}

void RewardedCardManager::ActivateClaimButton() {
    claimButton->interactable = true;
}

void RewardedCardManager::DeactivateClaimButton() {
    claimButton->interactable = false;
}

void RewardedCardManager::EnableNoThanksButton(float delay, bool enable) {
    InvokeAction(*this, {this, [this, enable] { noThanksButton->SetActive(enable); }}, delay);
}
