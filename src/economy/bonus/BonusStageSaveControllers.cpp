/*
 * Moves the bonus offer and the mini button's countdown in and out of save records, under the same
 * keys both ways. The offer's Load looks up its record by GUID and asks the manager to schedule an
 * opening when there is none.
 */
#include "economy/bonus/BonusStageSaveControllers.h"

#include "economy/bonus/BonusStageButtonManager.h"
#include "economy/bonus/BonusStageManager.h"
#include "template/save/SaveManager.h"
#include "ui/widgets/UICountDownController.h"

using namespace engine;

void BonusStageSaveController::Load() {
    if (const ObjectSaveData* record = SaveManager::Instance()->GetValueByGUID(SaveType::Manager, savedata.guid)) {
        Load(record);
    } else {
        bonusStageManager->OpenDailyNormally();
    }
}

void BonusStageSaveController::Store(ObjectSaveData& record) const {
    record.AddGenericValue("useable", bonusStageManager->canBonusUseable);
    record.AddGenericValue("index", bonusStageManager->bonusStageIndex);
    record.AddGenericValue("lastTime", bonusStageManager->bonusStageCollectedDate);
}

void BonusStageSaveController::Restore(const ObjectSaveData& record) {
    const int claims = record.Get<int>("index");
    // A usable offer needs only its claim count; a closed one has its wait measured again from the
    // stored date, so time spent away counts.
    if (record.Get<bool>("useable")) {
        bonusStageManager->canBonusUseable = true;
        bonusStageManager->bonusStageIndex = claims;
    } else {
        bonusStageManager->CalculateRemainingTime(claims, record.Get<DateTime>("lastTime"));
    }
}

void BonusStagePopUpSaveController::Store(ObjectSaveData& record) const {
    record.AddGenericValue("active", buttonManager->CountDownController().countDown);
    record.AddGenericValue("remainingTime", buttonManager->CountDownController().RemainingTime());
}

void BonusStagePopUpSaveController::Restore(const ObjectSaveData& record) {
    if (record.Get<bool>("active")) {
        // The time left becomes the new target, with the timer back at 0. An inactive record
        // changes nothing.
        buttonManager->StartCountDown(record.Get<float>("remainingTime"), 0);
        buttonManager->EnableFromSave(true);
    }
}
