/*
 * Runs two independent clocks from the physics step: timer limits the tapping, and _timer limits
 * the badge. SetAutoClick starts both phases, and each then ends itself.
 */
#include "offers/boosts/AutoClickController.h"

#include "engine/core/Time.h"
#include "offers/boosts/DoubleInfoImage.h"
#include "playfield/speed/PlayerInputManager.h"

using namespace engine;

// Neither clock is reset here. With 10 seconds already counted, a call with 30 leaves 20 seconds
// of tapping.
void AutoClickController::SetAutoClick(int newAutoClickSec, bool startAutoClick) {
    multiply = true;
    isAutoClick = startAutoClick;
    autoClickSec = newAutoClickSec;
    EnableInfoImage(true);
}

void AutoClickController::EnableInfoImage(bool enable) {
    if (enable) {
        // The countdown is started before the image is shown, and hiding the image does not stop
        // it.
        doubleInfoImage->StartCountDown(static_cast<float>(autoClickSec));
    }
    doubleInfoImage->EnableImage(enable);
}

void AutoClickController::OnFixedUpdate() {
    if (isAutoClick) {
        StepTapping();
    }
    if (multiply) {
        StepBadge();
    }
}

void AutoClickController::StepTapping() {
    if (RemainingTime() > 0) {
        timer += Time::Delta();
    } else {
        timer = 0;
        timerForClick = 0;
        isAutoClick = false;
    }
    // With a rate of 1, the step after a full second has built up makes the tap and starts the
    // next interval from 0.
    if (timerForClick < autoClickRate) {
        timerForClick += Time::Delta();
    } else {
        timerForClick = 0;
        playerInputManager->MouseDownAction();
    }
}

void AutoClickController::StepBadge() {
    if (_timer < rewardedTime) {
        _timer += Time::Delta();
        return;
    }
    _timer = 0;
    rewardedMultiplier = 1;
    multiply = false;
    EnableInfoImage(false);
}
