/*
 * Counts idle time up to `warnTime` and then shows the hint; CloseWarning undoes both. A tap gets
 * there through OnUpdate, but an opening panel or offer has to use its event, because OnUpdate
 * returns early while one is open.
 */
#include "ui/notices/WarningController.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "offers/boosts/AutoClickController.h"
#include "offers/cycle/RewardedController.h"
#include "ui/sorting/UISorter.h"

using namespace engine;

void WarningController::CloseWarning() {
    warnUI->SetActive(false);
    timer = 0;
}

void WarningController::OnEnable() {
    if (rewardedController) {
        Listen(rewardedController->AnyRewardedOpened, &WarningController::CloseWarning);
    }
}

void WarningController::OnStart() {
    UISorter::Instance()->ElementOpened.Add({this, &WarningController::CloseWarning});
}

void WarningController::OnUpdate() {
    if (IsPaused()) {
        return;
    }
    if (timer >= warnTime) {
        warnUI->SetActive(true);
    } else {
        timer += Time::Delta();
    }
    // Checked after the timer, so a tap in the very frame that shows the hint hides it again.
    if (Input::PointerWentDown()) {
        CloseWarning();
    }
}

bool WarningController::IsPaused() const {
    const Ref<AutoClickController> autoClick = AutoClickController::Instance();
    // The auto-click and the offers may be absent and then pause nothing.
    return !warn || UISorter::Instance()->AnElementOpened || (autoClick && autoClick->isAutoClick) ||
           (rewardedController && rewardedController->isAnyRewardedOpen);
}
