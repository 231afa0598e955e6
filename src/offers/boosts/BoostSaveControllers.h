// These keep the timed boosts running across a restart or a change of stage. Each resumes for the whole seconds left.
#pragma once

#include "template/save/RecordSaveController.h"

class AutoClickController;
class IncomeController;
class SpecialBallManager;
class SpeedManager;

class BoostSaveController : public RecordSaveController {
protected:
    BoostSaveController() : RecordSaveController(SaveType::Boost) {}

    static void StoreBoost(ObjectSaveData& record, bool active, float remainingTime);
    virtual void Resume(int seconds) = 0;

private:
    void Restore(const ObjectSaveData& record) final;
};

class IncomeRewardSaveController : public BoostSaveController {
public:
    engine::Ref<IncomeController> incomeController;

private:
    void Store(ObjectSaveData& record) const override;
    void Resume(int seconds) override;
};

class AutoClickRewardSaveController : public BoostSaveController {
public:
    engine::Ref<AutoClickController> autoClick;

private:
    void Store(ObjectSaveData& record) const override;
    void Resume(int seconds) override;
};

class SpeedRewardSaveController : public BoostSaveController {
public:
    engine::Ref<SpeedManager> speedManager;

private:
    void Store(ObjectSaveData& record) const override;
    void Resume(int seconds) override;
};

// Waits until the saved balls are back on the board.
class SpecialBallRewardSaveController : public BoostSaveController {
public:
    engine::Ref<SpecialBallManager> specialBallManager;

private:
    void Store(ObjectSaveData& record) const override;
    void Resume(int seconds) override;
    void ReturnBall();

    int _remainingTime = 0;
};
