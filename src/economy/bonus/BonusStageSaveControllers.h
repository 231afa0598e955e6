// What the save keeps of the bonus offer.
#pragma once

#include "template/save/RecordSaveController.h"

class BonusStageButtonManager;
class BonusStageManager;

// Whether the offer is usable, how often it was claimed, and when last.
class BonusStageSaveController : public RecordSaveController {
public:
    engine::Ref<BonusStageManager> bonusStageManager;

    BonusStageSaveController() : RecordSaveController(SaveType::Manager) {}

    using RecordSaveController::Load;
    // Without a record, the offer is scheduled.
    void Load() override;

protected:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;
};

// The mini button's countdown. What is left of it is scaled by the remote constant again on every load.
class BonusStagePopUpSaveController : public RecordSaveController {
public:
    engine::Ref<BonusStageButtonManager> buttonManager;

    BonusStagePopUpSaveController() : RecordSaveController(SaveType::Rewarded) {}

protected:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;
};
