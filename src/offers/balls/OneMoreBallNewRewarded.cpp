/*
 * Turns a newly reached ball level into an offer and, once it is paid for, into a ball on the
 * board. The event carries the ball type into Offer, which stores it in extraBallType, and both
 * the icons and the later grant read it from there. Claim hands Grant to the payment step as a
 * callback.
 */
#include "offers/balls/OneMoreBallNewRewarded.h"

#include "economy/tickets/TicketIcon.h"
#include "engine/core/Log.h"
#include "offers/OfferEvents.h"
#include "offers/ads/FreePath.h"
#include "offers/balls/BallIcons.h"
#include "offers/balls/OneMoreNewBallRewardedManager.h"
#include "offers/cycle/RewardedController.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/springs/SpringStageController.h"
#include "template/GameManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

constexpr int kTopBallLevel = 7;

}  // namespace

void OneMoreBallNewRewarded::OnEnable() {
    Listen(On<NewBallLevel>(), &OneMoreBallNewRewarded::Offer);
    Listen(On<GameLoadStarted>(), &OneMoreBallNewRewarded::ChooseBestSavedLevel);
    Listen(On<BallVisualChanged>(), &OneMoreBallNewRewarded::SetIcon);
    if (oneMoreNewBallRewarded) {
        Listen(oneMoreNewBallRewarded->ActivateFromSave, &OneMoreBallNewRewarded::SetIcon);
    }
}

// Gives the offer a ball type again after a load, before any new level is reached. A level outside
// 0 to 7 keeps the type already set, and the icons are refreshed either way.
void OneMoreBallNewRewarded::ChooseBestSavedLevel() {
    if (const int level = SaveManager::Instance()->GetMaxBallLevel(); level >= 0 && level <= kTopBallLevel) {
        extraBallType = SpringStageController::GetBallType(level);
    }
    SetIcon();
}

void OneMoreBallNewRewarded::Offer(PoolType type) {
    SendOfferEvent(kOnCard, ":Shown:OneMoreBall");
    // Leaving here must come before RewardedOpened: in this class only Claim calls RewardedClosed,
    // so a clock held without a panel would stay held.
    if (!GameManager::Instance()->popUpShow) {
        return;
    }
    if (ticketIcon) {
        ticketIcon->CheckTicket();
    }
    // The type has to be stored before SetIcon, which looks the models up by it.
    extraBallType = type;
    SetIcon();
    EnablePanel();
    RewardedController::Instance()->RewardedOpened();
}

void OneMoreBallNewRewarded::Claim(bool minimized) {
    // The full-board test comes first, so no ticket or advertisement is used up when there is no
    // room.
    if (!BallsManager::Instance()->IsFull() &&
        TakeFreePath({this, &OneMoreBallNewRewarded::Grant}) == FreePayment::Advertisement) {
        SendOfferEvent(minimized ? "SpecialOfferButtons:" : kOnCard, ":Claimed:OneMoreBall");
    }
    RewardedController::Instance()->RewardedClosed();
}

// The type is read when the payment completes, not when the claim is made, so extraBallType must
// not change in between.
void OneMoreBallNewRewarded::Grant() {
    SpringStageController::Instance()->EnableNewSprings(extraBallType, {}, true);
    Granted();
}

void OneMoreBallNewRewarded::EnablePanel() {
    panel->SetActive(true);
}

void OneMoreBallNewRewarded::DisablePanel() {
    panel->SetActive(false);
}

// Both models are swapped together so that panel and button show the same ball. A type without an
// entry leaves both as they were.
void OneMoreBallNewRewarded::SetIcon() {
    if (const BallVisualSet* looks = ballIconInfo.Find(extraBallType)) {
        ReplaceBallIcon(icon, *looks);
        ReplaceBallIcon(minimizedIcon, *looks);
    } else {
        Log::Warning("Icon object can't found.");
    }
}
