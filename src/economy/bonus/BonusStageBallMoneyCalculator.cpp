/*
 * Works out the pay for one bounce once the game has loaded, and shares it through
 * `calculatedMoneyAmount` and the first entry of the level income table. With an average of 900
 * and a 50 second run, the defaults give 4500, then 90 a second, then 40, then 4 for each ball.
 */
#include "economy/bonus/BonusStageBallMoneyCalculator.h"

#include <cmath>

#include "economy/bonus/BonusStageTimerManager.h"
#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "economy/upgrades/LevelUpgradesManager.h"
#include "template/events/Events.h"

void BonusStageBallMoneyCalculator::CalculateRevenueOfBall() {
    const float wholeRun = levelUpgradesManager->GetExpensiveLevelsAverage() * constant;
    const float eachSecond = wholeRun / bonusStageTimerManager->TargetTime();
    const float bounce = eachSecond / (estimatedSpeed * estimatedIncome) / static_cast<float>(estimatedBallCount);
    // A zero run time or estimate can divide to infinity or NaN, which falls back to the minimum.
    calculatedMoneyAmount = std::isfinite(bounce) ? std::max(bounce, minRevenueFromBall) : minRevenueFromBall;
    earnedMoneyAmountCalculator->earnedMoneyAmountAccordingToLevel.at(0) = calculatedMoneyAmount;
}

void BonusStageBallMoneyCalculator::OnEnable() {
    Listen(On<GameLoadFinished>(), &BonusStageBallMoneyCalculator::CalculateRevenueOfBall);
}
