/*
 * Swaps two buttons that share one place: showing this one hides the extra-ball button, and hiding
 * it brings that one back.
 */
#include "offers/balls/OneMoreNewBallRewardedManager.h"

#include "offers/balls/ExtraBallRewardedButtonManager.h"

void OneMoreNewBallRewardedManager::ActivateRewardedFromSave(bool activate, float time) {
    MinimizedRewardedManager::ActivateRewardedFromSave(activate, time);
    if (activate) {
        // Raised after the base class has restored the button, so that listeners can refresh its
        // icon.
        ActivateFromSave();
    }
}

void OneMoreNewBallRewardedManager::EnableMinimizedObject(bool enable) {
    MinimizedRewardedManager::EnableMinimizedObject(enable);
    if (enable) {
        CloseTarget();
    } else {
        OpenTarget();
    }
}

void OneMoreNewBallRewardedManager::CloseTarget() {
    rewardedToClose->GetObject().SetActive(false);
    // The flag records that the opened state was set here. A repeated call finds isOpened true and
    // leaves the flag alone.
    if (!rewardedToClose->isOpened) {
        rewardedToClose->isOpened = true;
        _closeAfterDisable = true;
    }
}

void OneMoreNewBallRewardedManager::OpenTarget() {
    // Taking and clearing the flag in one step means that only a state set by CloseTarget is
    // undone, and only once.
    if (std::exchange(_closeAfterDisable, false)) {
        rewardedToClose->isOpened = false;
    }
    rewardedToClose->GetObject().SetActive(true);
}
