#include "offers/minimized/RewardedSaveController.h"

#include "offers/minimized/Rewarded.h"

void RewardedSaveController::OnCreate() {
    rewarded = GetComponent<Rewarded>();
}

void RewardedSaveController::Store(ObjectSaveData& record) const {
    if (rewarded) {
        record.AddGenericValue("enabled", rewarded->rewardedActive);
        record.AddGenericValue("time", neededTime);
    }
}

void RewardedSaveController::Restore(const ObjectSaveData& record) {
    if (rewarded) {
        const bool shown = record.Get<bool>("enabled");
        neededTime = record.Get<float>("time");
        rewarded->ActivateRewardedFromSave(shown, neededTime);
    }
}
