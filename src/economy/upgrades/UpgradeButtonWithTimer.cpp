/*
 * Takes time as payment: a tap applies the upgrade free of charge and starts the wait, OnUpdate
 * counts it and signals its progress, and EndWait unlocks the card. The flag `upgradeable` carries
 * the lock, so redraws that the base class triggers during a wait leave the card locked.
 */
#include "economy/upgrades/UpgradeButtonWithTimer.h"

#include "economy/Figure.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

void UpgradeButtonWithTimer::SetupButton() {
    if (!UpgradeData()) {
        return;
    }
    ShowCaptions();
    // Read again after a purchase, so the wait is as long as the price of the level just bought.
    standbyTime = static_cast<float>(UpgradeData()->GetPreviousCost());
    EnableRewardedButton(false);

    const bool hasMore = HasMoreToGive();
    if (hasMore && upgradeable) {
        DisableMaxText();
        Activate();
        SetTimerText(upgradeableText);
        return;
    }
    if (!hasMore) {
        EnableMaxText();
    }
    DeActivate();
}

void UpgradeButtonWithTimer::Upgrade() {
    Buy(true, bonusStage);
    if (!UpgradeData()->IsMaxLevelReached()) {
        StartTimer();
    }
    // Lowered even when the last level started no wait, so the card stays locked for good.
    upgradeable = false;
    SetupButton();
}

void UpgradeButtonWithTimer::StartTimer() {
    startTimer = true;
    TimerStarted();
    timer = 0;
}

void UpgradeButtonWithTimer::SetTimerText(std::string_view text) const {
    timerText->SetText(text);
}

void UpgradeButtonWithTimer::ActivateTimerText(bool enable) const {
    timerText->SetEnabled(enable);
}

void UpgradeButtonWithTimer::OnUpdate() {
    if (!startTimer) {
        return;
    }
    // Tested ahead of the division below, so a standbyTime of 0 ends the wait without dividing by
    // it.
    if (timer >= standbyTime) {
        EndWait();
        return;
    }
    upgradeable = false;
    const float remaining = standbyTime - timer;
    TimerChanged(1 - remaining / standbyTime);
    SetTimerText(Figure::OneDecimal(remaining));
    timer += Time::Delta();
}

void UpgradeButtonWithTimer::EndWait() {
    timer = 0;
    startTimer = false;
    TimerEnded();
    upgradeable = true;
    SetupButton();
}
