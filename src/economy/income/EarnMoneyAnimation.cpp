/*
 * Stores one payment in Setup for StartAnimation, which has to come second, as it shows and
 * credits the stored amount.
 */
#include "economy/income/EarnMoneyAnimation.h"

#include "economy/income/MoneyTextController.h"
#include "template/save/SaveManager.h"

using namespace engine;

void EarnMoneyAnimation::Setup(Vector3 newWorldPos, float currentMoney, float earnAmount, const Handler<>& endAction) {
    worldPos = newWorldPos;
    moneyAmount = currentMoney;
    earnedMoney = earnAmount;
    // Callers with nothing to run at the end, such as MoneyCounter, pass null, which is not added.
    if (endAction) {
        EndEvent.Add(endAction);
    }
}

void MoneyTextAnimation::StartAnimation() {
    moneyTextController->TextAnimation(worldPos, earnedMoney, animationTime);
    SaveManager::Instance()->EarnMoney(earnedMoney);
}
