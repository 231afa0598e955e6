/*
 * Pays the fixed sum if one is switched on, otherwise the level's pay times the multiplier: 3 at a
 * multiplier of 2 earns 6.
 */
#include "playfield/balls/BallMoneyController.h"

#include "economy/income/MoneyCounter.h"

using namespace engine;

void BallMoneyController::EarnMoney(Vector3 position, float moneyAmount) const {
    const float amount = earnConstantMoney ? earnedMoney : earnMoneyConstant * moneyAmount;
    MoneyCounter::Instance()->AnimateAndEarnMoney(position, amount, dollarEffect);
}

void BallMoneyController::EarnConstantMoney(bool earnConstant, float moneyAmount) {
    earnedMoney = moneyAmount;
    earnConstantMoney = earnConstant;
}
