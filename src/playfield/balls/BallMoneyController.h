// Turns a ball's bounce into money.
#pragma once

#include "engine/core/Component.h"
#include "playfield/pool/PoolObject.h"

class BallMoneyController : public engine::Component {
public:
    // The pay of this ball's level, before the income multiplier.
    float earnMoneyConstant = 1;
    PoolObject::Types dollarEffect = PoolObject::Types::DollarText;
    // A ball with a fixed pay takes no notice of the multiplier.
    bool earnConstantMoney = false;
    float earnedMoney = 0;

    // Credits one bounce and shows it at `position`. `moneyAmount` is the income multiplier.
    void EarnMoney(engine::Vector3 position, float moneyAmount) const;
    void EarnConstantMoney(bool earnConstant, float moneyAmount);
};
