/*
 * Follows the three timer signals of the card: a start shows the images, each change sets their
 * fill, and the end hides them. It keeps no time of its own.
 */
#include "economy/upgrades/DoubleCountDownController.h"

#include "economy/upgrades/UpgradeButtonWithTimer.h"
#include "engine/canvas/Image.h"

using namespace engine;

void DoubleCountDownController::SetPercent(float percent) {
    for (const Ref<Image>& image : countDownImages) {
        // The share that has passed, so the images fill up: 4 seconds into a wait of 10 this is
        // 0.4.
        image->fillAmount = percent;
    }
}

void DoubleCountDownController::OnCreate() {
    // Needed before OnEnable, which subscribes to this card's signals.
    _upgradeButtonWithTimer = GetComponent<UpgradeButtonWithTimer>();
}

void DoubleCountDownController::OnEnable() {
    Listen(_upgradeButtonWithTimer->TimerChanged, &DoubleCountDownController::SetPercent);
    Listen(_upgradeButtonWithTimer->TimerStarted, &DoubleCountDownController::EnableImages);
    Listen(_upgradeButtonWithTimer->TimerEnded, &DoubleCountDownController::DisableImages);
}

void DoubleCountDownController::ShowImages(bool show) const {
    for (const Ref<Image>& image : countDownImages) {
        image->SetEnabled(show);
    }
}
