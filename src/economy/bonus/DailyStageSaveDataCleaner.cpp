/*
 * Wipes four kinds of saved data for the listed stages once the game has loaded.
 */
#include "economy/bonus/DailyStageSaveDataCleaner.h"

#include "economy/income/EarnedMoneyAmountCalculator.h"
#include "template/events/Events.h"
#include "template/save/SaveManager.h"

void DailyStageSaveDataCleaner::CleanData() {
    SaveManager& save = *SaveManager::Instance();
    save.ResetDailyStageUpgradeData(bonusStageIndexes);
    save.ResetDailyStageEarnMoney(bonusStageIndexes);
    save.ResetDailyStageBallData(bonusStageIndexes);
    save.ResetDailyProgress(bonusStageIndexes);
    // This must follow the resets: the calculator listens to the same event, and may already have
    // summed the income that was just wiped.
    earnedMoneyAmountCalculator->CheckHaveMoneyToEarn();
}

void DailyStageSaveDataCleaner::OnEnable() {
    Listen(On<GameLoadFinished>(), &DailyStageSaveDataCleaner::CleanData);
}
