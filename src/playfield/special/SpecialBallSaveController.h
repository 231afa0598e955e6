// Keeps the special-ball button's regeneration across a restart. It goes on once the button has opened again.
#pragma once

#include "template/save/RecordSaveController.h"

class SpecialBallUIManager;

class SpecialBallSaveController : public RecordSaveController {
public:
    engine::Ref<SpecialBallUIManager> specialBallUIManager;

    SpecialBallSaveController() : RecordSaveController(SaveType::SpecialBall) {}

    void CheckSpecialBall();

private:
    void Store(ObjectSaveData& record) const override;
    void Restore(const ObjectSaveData& record) override;

    float _passedTime = 0;
};
