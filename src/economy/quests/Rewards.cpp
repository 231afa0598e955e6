/*
 * Pays each kind of reward into the save, as money or as a ball set.
 */
#include "economy/quests/Rewards.h"

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "template/save/SaveManager.h"

void MoneyReward::ClaimReward() const {
    SaveManager::Instance()->EarnMoney(static_cast<float>(amount));
}

void BallPackReward::ClaimReward() const {
    SaveManager::Instance()->AddNewBallVisual(ballSetData.id);
}

// Worked out at the moment of the call: with an income of 50 and a constant of 60 it gives 3000,
// and more once the income has grown.
float InstantIncomeRelatedReward::Amount() const {
    return EarnedMoneyAmountCalculator::Instance()->GetTotalMaxEarnedMoney() * constant;
}

void InstantIncomeRelatedReward::ClaimReward() const {
    SaveManager::Instance()->EarnMoney(Amount());
}
