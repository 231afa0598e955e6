/*
 * Shows the small button of a refused or restored offer and counts down until the offer lapses.
 * StartCountDown only sets the length and the running flag; OnUpdate draws the ring and the
 * seconds and handles the end. EnableMinimizedObject shows and hides, taking or freeing a slot on
 * the way, and keeps rewardedActive in step for the save.
 */
#include "offers/minimized/MinimizedRewardedManager.h"

#include "economy/tickets/TicketIcon.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "offers/CountDownFace.h"
#include "offers/balls/BallIcons.h"
#include "offers/minimized/MinimizedRewardedPositionsManager.h"
#include "offers/minimized/RewardedSaveController.h"
#include "offers/remote/ConstantsManager.h"
#include "template/BehaviourExtentions.h"

using namespace engine;

namespace {

constexpr float kClaimDelay = 0.5f;

}  // namespace

void MinimizedRewardedManager::OnCreate() {
    iconChanger = GetComponent<ExtraBallIconChanger>();
    _saveController = GetComponent<RewardedSaveController>();
}

void MinimizedRewardedManager::OnEnable() {
    if (button) {
        button->interactable = false;
        InvokeAction(*this, {button, [this] { button->interactable = true; }}, kClaimDelay);
    }
}

void MinimizedRewardedManager::OnUpdate() {
    if (!countDownStarted || stayUntilClaim) {
        return;
    }
    const float target = TargetTimer();
    if (timer > target) {
        // Reset before the signals, so that a handler which starts a new countdown is not undone.
        // PanelClosed, if the panel closes, comes before CountDownEnd.
        StopCountDown();
        if (closePanelWhenCountDownEnd) {
            EnableMinimizedObject(false);
        }
        CountDownEnd();
        return;
    }
    CountDownFace::ShowRing(countDownImage, timer, target);
    CountDownFace::ShowSeconds(infoText, target - timer);
    timer += Time::Delta();
}

void MinimizedRewardedManager::ActivateRewardedFromSave(bool activate, float time) {
    if (activate) {
        StartCountDown(time);
        EnableMinimizedObject(true);
    }
}

void MinimizedRewardedManager::EnableMinimizedObject(bool enable) {
    if (ticketIcon) {
        ticketIcon->CheckTicket();
    }
    if (lookForSlot) {
        MinimizedRewardedPositionsManager& slots = *MinimizedRewardedPositionsManager::Instance();
        if (!enable) {
            slots.ClearSlot(*this);
        } else if (slots.IsThereAvailableSlot() && !slots.HasMinimizedObject(*this)) {
            slots.SetRewardedToAvailablePosition(*this);
        } else {
            // With no free slot, or with a slot already held, nothing changes: a shown button
            // stays shown, and a hidden one stays hidden with rewardedActive as it was.
            return;
        }
    }
    rewardedActive = enable;
    minimizedImage->SetActive(enable);
    if (stayUntilClaim && countDownParent) {
        countDownParent->SetActive(false);
    }
    if (!enable) {
        PanelClosed();
    }
    if (iconChanger) {
        iconChanger->SetIcon();
    }
}

void MinimizedRewardedManager::StartCountDown(float sec) {
    SetNeededTime(sec);
    countDownStarted = true;
}

void MinimizedRewardedManager::SetNeededTime(float sec) {
    neededTime = sec;
    // RewardedSaveController::Store writes this copy. It is the length before the multiplier, so a
    // restart applies the current multiplier afresh.
    if (_saveController) {
        _saveController->neededTime = sec;
    }
}

void MinimizedRewardedManager::StopCountDown() {
    countDownStarted = false;
    timer = 0;
    SetImagePercent(1);
}

void MinimizedRewardedManager::SetImagePercent(float amount) {
    if (countDownImage) {
        countDownImage->fillAmount = amount;
    }
}

void MinimizedRewardedManager::SetMinimizedPosition(Vector3 position) {
    minimizedImage->GetTransform().SetPosition(position);
}

float MinimizedRewardedManager::TargetTimer() const {
    // A neededTime of 30 with a multiplier of 0.5 gives a target of 15. OnUpdate asks each frame,
    // so a changed multiplier also affects a countdown that is already running.
    return neededTime * Shared<ConstantsManager>().RewardedConstant;
}
