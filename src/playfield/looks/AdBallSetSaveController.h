// Keeps the count of advertisements watched for one set. Whether the set is owned is the save's own business.
#pragma once

#include "template/save/RecordSaveController.h"

class AdBallSetButtonManager;

class AdBallSetSaveController : public RecordSaveController {
public:
    // May be none.
    engine::Ref<AdBallSetButtonManager> adBallSetButtonManager;

    AdBallSetSaveController() : RecordSaveController(SaveType::Rewarded) {}

private:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;
};
