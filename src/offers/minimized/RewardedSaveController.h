// Keeps the minimised button on its object across a restart: whether it is shown, and its countdown's full length.
#pragma once

#include "template/save/RecordSaveController.h"

class Rewarded;

class RewardedSaveController : public RecordSaveController {
public:
    // Kept up to date by the button.
    float neededTime = 0;

    RewardedSaveController() : RecordSaveController(SaveType::Rewarded) {}

    void OnCreate() override;

private:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;

    engine::Ref<Rewarded> _rewarded;
};
