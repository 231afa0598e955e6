/*
 * Keeps the two factors of the multiplier apart, so that an upgrade bought during a boost changes
 * only its own and the boost's end leaves it standing. The upgrade's factor is read after loading
 * and then follows the upgrade event. MultiplyIncome sets the other, and OnUpdate counts its time
 * and puts it back to 1.
 */
#include "economy/income/IncomeController.h"

#include "economy/upgrades/UpgradeInfoManager.h"
#include "engine/core/Time.h"
#include "offers/boosts/DoubleInfoImage.h"
#include "template/events/Events.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

Ref<Upgrade> IncomeController::IncomeUpgrade() const {
    return UpgradeInfoManager::Instance()->GetUpgrade(UpgradeType::IncomeUpgrade);
}

void IncomeController::MultiplyIncome(float multiplyNum, int sec) {
    rewardedMultiplier = multiplyNum;
    multiply = true;
    rewardedTime = static_cast<float>(sec);
    // This comes last because the image's countdown is started from rewardedTime.
    EnableInfoImage(true);
}

void IncomeController::EnableInfoImage(bool enable) {
    if (!doubleInfoImage) {
        return;
    }
    if (enable) {
        doubleInfoImage->StartCountDown(rewardedTime);
    }
    doubleInfoImage->EnableImage(enable);
}

void IncomeController::SetIncomeInitially() {
    _incomeConstant = IncomeUpgrade()->GetCurrentValue();
}

void IncomeController::OnEnable() {
    Listen(On<IncomeUpgraded>(), &IncomeController::ChangeIncomeConstant);
    Listen(On<GameLoadFinished>(), &IncomeController::SetIncomeInitially);
}

void IncomeController::OnUpdate() {
    if (!multiply) {
        return;
    }
    if (_timer < rewardedTime) {
        _timer += Time::Delta();
        return;
    }
    multiply = false;
    // Cleared here so that the next boost gets its full length.
    _timer = 0;
    rewardedMultiplier = 1;
    EnableInfoImage(false);
}
