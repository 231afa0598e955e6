/*
 * Saves each boost as an active flag and the seconds remaining, and starts it again from them. The
 * base class reads the record and calls Resume only for a boost that was active; the subclasses
 * supply the owner's state and the way to restart it. The income boost also keeps its multiplier.
 */
#include "offers/boosts/BoostSaveControllers.h"

#include "economy/income/IncomeController.h"
#include "offers/boosts/AutoClickController.h"
#include "playfield/special/SpecialBallManager.h"
#include "playfield/speed/SpeedManager.h"
#include "template/events/Events.h"

using namespace engine;

// Restore reads these same two keys, so a key must be renamed in both places.
void BoostSaveController::StoreBoost(ObjectSaveData& record, bool active, float remainingTime) {
    record.AddGenericValue("active", active);
    record.AddGenericValue("remainingTime", remainingTime);
}

void BoostSaveController::Restore(const ObjectSaveData& record) {
    if (record.Get<bool>("active")) {
        Resume(SaturateToInt(record.Get<float>("remainingTime")));
    }
}

void IncomeRewardSaveController::Store(ObjectSaveData& record) const {
    StoreBoost(record, incomeController->multiply, incomeController->RemainingTime());
    record.AddGenericValue("multiplier", incomeController->rewardedMultiplier);
}

void IncomeRewardSaveController::Resume(int seconds) {
    // Resume is handed only the seconds, so the multiplier is taken from savedata.
    incomeController->MultiplyIncome(savedata.Get<float>("multiplier"), seconds);
}

void AutoClickRewardSaveController::Store(ObjectSaveData& record) const {
    // The tapping decides whether the boost is saved. A badge that is still up after the tapping
    // has ended is not brought back.
    StoreBoost(record, autoClick->isAutoClick, autoClick->RemainingTime());
}

void AutoClickRewardSaveController::Resume(int seconds) {
    autoClick->SetAutoClick(seconds, true);
}

void SpeedRewardSaveController::Store(ObjectSaveData& record) const {
    StoreBoost(record, speedManager->multiplySpeed, speedManager->RemainingTime());
}

void SpeedRewardSaveController::Resume(int seconds) {
    speedManager->StartSpeedRewarded(static_cast<float>(seconds));
}

void SpecialBallRewardSaveController::Store(ObjectSaveData& record) const {
    StoreBoost(record, specialBallManager->activated, specialBallManager->RemainingTime());
}

void SpecialBallRewardSaveController::Resume(int seconds) {
    // The seconds are held here until the scene has loaded, because the event handler has no other
    // way to get them.
    _remainingTime = seconds;
    On<SceneLoadCompleted>().Add({this, &SpecialBallRewardSaveController::ReturnBall});
}

void SpecialBallRewardSaveController::ReturnBall() {
    // The handler removes itself, so a later scene load does not bring the ball back again.
    On<SceneLoadCompleted>().Remove({this, &SpecialBallRewardSaveController::ReturnBall});
    specialBallManager->ResumeSpecialBall(static_cast<float>(_remainingTime));
}
