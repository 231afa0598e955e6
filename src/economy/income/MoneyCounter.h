// Shows the balance, and is the one way in for the money of a bounce.
#pragma once

#include "economy/IconPulse.h"
#include "playfield/pool/PoolType.h"
#include "template/Singleton.h"

namespace engine {
class Text;
}

class MoneyCounter : public Tolva::Singleton<MoneyCounter> {
public:
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Transform> moneyIcon;
    float scaleConstantForAnimation = 1.5f;
    float moneyTextAnimationTime = 0.3f;
    float moneyCount = 0;

    // The money is credited at once, as its floating text appears.
    void AnimateAndEarnMoney(engine::Vector3 worldPosition, float earnedMoney, PoolType dollarEffect) const;

    void MoneyChanged();
    void ReadMoneyCount();
    void UpdateMoneyText_Int() const;
    // With one decimal, unless that is 0.
    void UpdateMoneyText() const;
    void AnimateMoneyIcon();

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override { MoneyChanged(); }

private:
    IconPulse pulse;
};
