// The effect that a bounce's money appears with. Starting it is what credits the money.
#pragma once

#include "engine/core/Component.h"

class MoneyTextController;

class EarnMoneyAnimation : public engine::Component {
public:
    engine::Vector3 worldPos{0};
    // The balance before this bounce.
    float moneyAmount = 0;
    float earnedMoney = 0;
    engine::Signal<> EndEvent;

    virtual void Setup(engine::Vector3 newWorldPos, float currentMoney, float earnAmount,
                       const engine::Handler<>& endAction);
    virtual void StartAnimation() = 0;
};

class MoneyTextAnimation : public EarnMoneyAnimation {
public:
    engine::Ref<MoneyTextController> moneyTextController;
    float animationTime = 0.5f;

    void StartAnimation() override;
};
