/*
 * Works out this stage's income from its balls, multipliers and speed, and shows it together with
 * what the other stages pay. Bounces credit their own money elsewhere, so only the passive part is
 * paid from here, in small portions counted out by the fixed updates. The stage's own top-speed
 * income is put into the save before a scene change and when a save is written, which is where
 * another stage later finds it.
 */
#include "economy/income/EarnedMoneyAmountCalculator.h"

#include <algorithm>
#include <cmath>

#include "economy/income/IncomeController.h"
#include "economy/income/IncomeInfoTextController.h"
#include "engine/core/Time.h"
#include "playfield/balls/BallsManager.h"
#include "playfield/speed/SpeedManager.h"
#include "template/events/Events.h"
#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"

using namespace engine;

namespace {

constexpr float kBouncesPerCycle = 2;
constexpr float kSmallestShownChange = 0.05f;
constexpr float kPassivePaymentGap = 1.0f / EarnedMoneyAmountCalculator::EarnMoneyNumberInSec;

}  // namespace

float EarnedMoneyAmountCalculator::TotalEarnedMoneyForATouch() const {
    const auto& levels = ballsManager->activeBallsLevel;
    float total = 0;
    // The shorter list sets the limit. Three balls on a level paying 1 and two on a level paying 3
    // give 3 + 6 = 9.
    for (std::size_t level = 0; level < std::min(levels.size(), earnedMoneyAmountAccordingToLevel.size()); ++level) {
        total += static_cast<float>(levels[level].balls.size()) * earnedMoneyAmountAccordingToLevel[level];
    }
    return total;
}

float EarnedMoneyAmountCalculator::GetMaxEarnMoney() const {
    return IncomeAtTapSpeed(speedManager->MaxSpeed());
}

float EarnedMoneyAmountCalculator::GetMinEarnMoney() const {
    return IncomeAtTapSpeed(speedManager->minSpeed);
}

void EarnedMoneyAmountCalculator::CalculateEarnedMoneyInASecond() {
    earnedMoneyInASec = IncomeAt(speedManager->Speed());
}

void EarnedMoneyAmountCalculator::CheckHaveMoneyToEarn() {
    const std::vector<float>& byStage = SaveManager::Instance()->gameSave.minEarnedMoneyAmount;
    moneyAmountToEarnFromOtherLevel = 0;
    for (int stage = 0; stage < std::ssize(byStage); ++stage) {
        // This stage is left out because its bounces already pay. With 4, 6 and 1 saved and stage
        // 1 current, the sum is 4 + 1 = 5.
        if (stage != SceneController::CurrentStage()) {
            moneyAmountToEarnFromOtherLevel += byStage[stage];
        }
    }
    haveMoneyAmountToEarn = moneyAmountToEarnFromOtherLevel > 0;
}

void EarnedMoneyAmountCalculator::SaveMinAmountMoney() const {
    // Despite the method's name, the figure kept is the one at top speed.
    SaveManager::Instance()->SaveEarnMoneyAmount(GetMaxEarnMoney(), SceneController::CurrentStage());
}

void EarnedMoneyAmountCalculator::EarnOtherLevelsMoney() const {
    // One portion of a second's income: at 5 a second, each payment is 5 / 5 = 1.
    SaveManager::Instance()->EarnMoney(moneyAmountToEarnFromOtherLevel / EarnMoneyNumberInSec);
}

void EarnedMoneyAmountCalculator::OnEnable() {
    Listen(On<GameLoadFinished>(), &EarnedMoneyAmountCalculator::CheckHaveMoneyToEarn);
    Listen(On<BeforeLoadAScene>(), &EarnedMoneyAmountCalculator::SaveMinAmountMoney);
    Listen(On<GameSaveWriteStarted>(), &EarnedMoneyAmountCalculator::SaveMinAmountMoney);
}

void EarnedMoneyAmountCalculator::OnFixedUpdate() {
    if (calculate) {
        CalculateEarnedMoneyInASecond();
        ShowIncome();
    }
    if (haveMoneyAmountToEarn) {
        CountTowardPassivePayment();
    }
}

float EarnedMoneyAmountCalculator::IncomeAt(float cyclesPerSecond) const {
    // Every cycle counts as two bounces of every ball. A touch worth 9 with a multiplier of 2 at
    // 1.5 cycles per second gives 9 * 2 * 1.5 * 2 = 54.
    return TotalEarnedMoneyForATouch() * incomeController->IncomeConstant() * cyclesPerSecond * kBouncesPerCycle;
}

float EarnedMoneyAmountCalculator::IncomeAtTapSpeed(float tapSpeed) const {
    // A tap speed becomes cycles per second only after both speed factors, whereas Speed() is
    // handed to IncomeAt as it is.
    return IncomeAt(tapSpeed * speedManager->speedConstant * speedManager->SpeedRewardedConstant());
}

void EarnedMoneyAmountCalculator::ShowIncome() {
    const float total = earnedMoneyInASec + moneyAmountToEarnFromOtherLevel;
    // Small changes are skipped so that the text is not rebuilt on every step. _textNumber starts
    // at -1, so even a first total of 0 gets through.
    if ((setText || speedManager->isMax) && std::abs(_textNumber - total) > kSmallestShownChange) {
        _textNumber = total;
        incomeInfoTextController->ChangeText(speedManager->isMax ? GetTotalMaxEarnedMoney() : total);
    }
}

// No time is dropped at a payment, or the other stages would pay less than the income text says.
void EarnedMoneyAmountCalculator::CountTowardPassivePayment() {
    // The gap is 1 / 5 = 0.2 seconds. At 0.21 it pays once and carries 0.01 over. A step makes one
    // payment at most, and whatever time is left waits in _timer for the steps that follow.
    if (_timer >= kPassivePaymentGap) {
        EarnOtherLevelsMoney();
        _timer -= kPassivePaymentGap;
    }
    _timer += Time::Delta();
}
