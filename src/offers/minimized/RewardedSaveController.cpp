/*
 * Writes the button's shown flag and countdown length into its save record, and on restoring takes
 * the length back and hands both to the Rewarded on the same object.
 */
#include "offers/minimized/RewardedSaveController.h"

#include "offers/minimized/Rewarded.h"

void RewardedSaveController::OnCreate() {
    _rewarded = GetComponent<Rewarded>();
}

void RewardedSaveController::Store(ObjectSaveData& record) const {
    if (_rewarded) {
        record.AddGenericValue("enabled", _rewarded->rewardedActive);
        record.AddGenericValue("time", neededTime);
    }
}

void RewardedSaveController::Restore(const ObjectSaveData& record) {
    if (_rewarded) {
        const bool shown = record.Get<bool>("enabled");
        neededTime = record.Get<float>("time");
        _rewarded->ActivateRewardedFromSave(shown, neededTime);
    }
}
