/*
 * Drives an offer button through a first wait, a claimable phase and regeneration. `isOpened` and
 * `isActive` choose what an update does, and one `timer` serves both waits. `Open` ends the first
 * wait and `EnableRewarded` starts a claimable phase. The minimised button's `CountDownEnd` ends
 * that phase through `Deactivate`, and `Regenerate` then counts up to the next one.
 */
#include "offers/balls/ExtraBallRewardedButtonManager.h"

#include <fmt/core.h>

#include "economy/tickets/TicketIcon.h"
#include "economy/upgrades/UpgradeButton.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/math/Math.h"
#include "offers/CountDownFace.h"
#include "offers/ads/AdManager.h"
#include "offers/ads/FreePath.h"
#include "offers/balls/ExtraBallRewardedManager.h"
#include "offers/minimized/MinimizedRewardedManager.h"
#include "offers/remote/ConstantsManager.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/special/SpecialBallManager.h"
#include "template/AnalyticsManager.h"
#include "template/GameManager.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"
#include "ui/sorting/InitialTimer.h"

using namespace engine;

void ExtraBallRewardedButtonManager::OnEnable() {
    if (minimizedRewardedManager) {
        Listen(minimizedRewardedManager->CountDownEnd, &ExtraBallRewardedButtonManager::Deactivate);
    }
    Listen(On<GameLoadFinished>(), &ExtraBallRewardedButtonManager::CatchUpWithScene);
}

// The game has loaded by now, which may already have opened the button.
void ExtraBallRewardedButtonManager::OnStart() {
    if (minimizedRewardedManager && !isOpened) {
        minimizedRewardedManager->EnableMinimizedObject(false);
    }
}

void ExtraBallRewardedButtonManager::OnUpdate() {
    if (!isOpened) {
        WaitToOpen();
    } else if (!isActive) {
        Regenerate();
    }
}

float ExtraBallRewardedButtonManager::TargetTimeToOpen() const {
    // A constant of 0.5 would shorten a wait of 300 seconds to 150.
    return timeToOpen * Shared<ConstantsManager>().ConstantLevelBallRewardedOpenConstant;
}

void ExtraBallRewardedButtonManager::CatchUpWithScene() {
    const float played = InitialTimer::Instance()->timer;
    if (SaturateToInt(timeToOpen - played) <= 0) {
        Open();
    } else {
        // Time already played counts towards the wait: after 120 seconds of play the timer starts
        // at 120, not at 0.
        timer = played;
    }
}

void ExtraBallRewardedButtonManager::WaitToOpen() {
    // The wait stands still while `popUpShow` is off.
    if (!GameManager::Instance()->popUpShow) {
        return;
    }
    if (timer >= TargetTimeToOpen()) {
        Open();
    } else {
        timer += Time::Delta();
    }
}

void ExtraBallRewardedButtonManager::Open() {
    if (ticketIcon) {
        ticketIcon->CheckTicket();
    }
    isOpened = true;
    if (minimizedRewardedManager) {
        // The minimised object is enabled before `EnableRewarded` starts its countdown. `Opened`
        // comes last, so its listeners find the button already claimable.
        minimizedRewardedManager->EnableMinimizedObject(true);
    }
    EnableRewarded();
    Opened();
}

void ExtraBallRewardedButtonManager::Regenerate() {
    // Asked anew in each update, so an override may change the length while regeneration runs.
    const float length = TargetRegenerationTime();
    if (timer < length) {
        timer += Time::Delta();
    } else {
        EnableRewarded();
    }
    if (countDown) {
        CountDownFace::ShowRing(countDownImage, timer, length);
        CountDownFace::ShowMinutes(remainTimeText, length - timer);
    }
}

void ExtraBallRewardedButtonManager::EnableRewarded() {
    // Without a minimised button nothing in this class ends the claimable phase by itself; it
    // lasts until a caller deactivates the button.
    if (minimizedRewardedManager) {
        minimizedRewardedManager->StartCountDown(remainingTime);
    } else {
        SetActiveIfPresent(objectToOpen, true);
    }
    Activate(true);
    // The timer isn't advanced while the button is claimable, so regeneration later starts from 0.
    timer = 0;
}

void ExtraBallRewardedButtonManager::Activate(bool activate) {
    if (upgradeButton) {
        upgradeButton->activateWhenMoneyEnough = activate;
    }
    SetClaimable(activate);
    isActive = activate;
    EnableCountDownObjects(!activate);
    if (!activate && minimizedRewardedManager) {
        // This also runs when the countdown has just ended, as `CountDownEnd` calls `Deactivate`.
        // `StopCountDown` must therefore bear being called from inside that signal.
        minimizedRewardedManager->StopCountDown();
    }
}

void ExtraBallRewardedButtonManager::SetClaimable(bool claimable) {
    claimButton->interactable = claimable;
}

void ExtraBallRewardedButtonManager::EnableCountDownObjects(bool enable) {
    SetRemainTimeActivity(enable);
    if (countDownImage) {
        countDownImage->GetObject().SetActive(enable);
    }
}

void ExtraBallRewardedButtonManager::SetRemainTimeActivity(bool enable) {
    SetActiveIfPresent(remainTimeObject, enable);
}

void ExtraBallRewardedButtonManager::ClaimExtraBall() {
    // Checked before payment, so that no ticket or advertisement is spent on a ball without room.
    if (BallsManager::Instance()->IsFull()) {
        return;
    }
    int& claims = SaveManager::Instance()->gameSave.extraBallLevel;
    // Asked before `TakeFreePath`, because spending a ticket can change the answer. Claims paid
    // with a ticket send no event.
    if (NextFreePayment() == FreePayment::Advertisement) {
        AnalyticsManager::Instance()->Event(fmt::format("SpecialOfferButtons:{}:Claimed:ExtraBall", claims));
    }
    TakeFreePath({ExtraBallRewardedManager::Instance(), &ExtraBallRewardedManager::GetExtraBall});
    // Counts claims rather than balls received, as the advertisement may never be watched. The
    // event above carries the number from before this step, so the first one says 0 in a save that
    // starts at 0.
    claims = SaturatingAdd(claims, 1);
}

void ExtraBallRewardedButtonManager::ClaimSpecialBall() {
    if (!BallsManager::Instance()->IsFull()) {
        // Goes straight to an advertisement and leaves tickets alone. `rewardedTime` is read when
        // the ball is granted, not when it is claimed.
        AdManager::Instance()->ShowRewarded(
            {this, [this] { SpecialBallManager::Instance()->GetSpecialBall(rewardedTime); }});
    }
}
