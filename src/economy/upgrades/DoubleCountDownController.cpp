#include "economy/upgrades/DoubleCountDownController.h"

#include "economy/upgrades/UpgradeButtonWithTimer.h"
#include "engine/canvas/Image.h"

using namespace engine;

void DoubleCountDownController::SetPercent(float percent) {
    for (const Ref<Image>& image : countDownImages) {
        image->fillAmount = percent;
    }
}

void DoubleCountDownController::OnCreate() {
    upgradeButtonWithTimer = GetComponent<UpgradeButtonWithTimer>();
}

void DoubleCountDownController::OnEnable() {
    Listen(upgradeButtonWithTimer->TimerChanged, &DoubleCountDownController::SetPercent);
    Listen(upgradeButtonWithTimer->TimerStarted, &DoubleCountDownController::EnableImages);
    Listen(upgradeButtonWithTimer->TimerEnded, &DoubleCountDownController::DisableImages);
}

void DoubleCountDownController::ShowImages(bool show) const {
    for (const Ref<Image>& image : countDownImages) {
        image->SetEnabled(show);
    }
}
