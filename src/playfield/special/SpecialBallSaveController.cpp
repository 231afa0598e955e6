/*
 * Saves the special ball offer's state and time. Restore only keeps the time and waits for Opened;
 * CheckSpecialBall then puts it back and deactivates the offer.
 */
#include "playfield/special/SpecialBallSaveController.h"

#include "playfield/special/SpecialBallUIManager.h"

void SpecialBallSaveController::Store(ObjectSaveData& record) const {
    record.AddGenericValue("active", specialBallUIManager->isActive);
    record.AddGenericValue("opened", specialBallUIManager->isOpened);
    record.AddGenericValue("passedTime", specialBallUIManager->timer);
}

void SpecialBallSaveController::Restore(const ObjectSaveData& record) {
    // The keys must match those in Store.
    const bool active = record.Get<bool>("active");
    const bool opened = record.Get<bool>("opened");
    _passedTime = record.Get<float>("passedTime");
    if (opened && !active) {
        specialBallUIManager->Opened.Add({this, &SpecialBallSaveController::CheckSpecialBall});
    }
}

void SpecialBallSaveController::CheckSpecialBall() {
    specialBallUIManager->timer = _passedTime;
    specialBallUIManager->Deactivate();
    // Runs once, so that later openings do not get the old time again.
    specialBallUIManager->Opened.Remove({this, &SpecialBallSaveController::CheckSpecialBall});
}
