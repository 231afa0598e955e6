// Gives a bonus ball the run's pay, cut to tenths, each time that it comes into play.
#pragma once

#include "engine/core/Component.h"

class BallMoneyController;

class BallMoneyAmountChanger : public engine::Component {
public:
    engine::Ref<BallMoneyController> ballMoneyController;

    // Outside a bonus scene the ball keeps its own pay.
    void ChangeAmountOfMoney() const;

    void OnEnable() override { ChangeAmountOfMoney(); }
};
