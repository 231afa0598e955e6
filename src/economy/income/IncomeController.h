// The multiplier that every bounce is paid with: the stage's income upgrade times a timed boost.
#pragma once

#include "engine/core/SceneSingleton.h"

class DoubleInfoImage;
class Upgrade;

class IncomeController : public engine::SceneSingleton<IncomeController> {
public:
    // Absent in a scene without boosts.
    engine::Ref<DoubleInfoImage> doubleInfoImage;
    bool multiply = false;
    float rewardedMultiplier = 1;
    float rewardedTime = 30;

    float IncomeConstant() const { return _incomeConstant * rewardedMultiplier; }
    float RemainingTime() const { return rewardedTime - _timer; }
    engine::Ref<Upgrade> IncomeUpgrade() const;

    // A boost that replaces a running one keeps the time that has already passed.
    void MultiplyIncome(float multiplyNum, int sec);
    void EnableInfoImage(bool enable);
    void SetIncomeInitially();
    void ChangeIncomeConstant(float newConstant) { _incomeConstant = newConstant; }

    void OnEnable() override;
    void OnUpdate() override;

private:
    float _incomeConstant = 1;
    float _timer = 0;
};
