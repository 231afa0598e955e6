// The card that buys the special ball, for as many seconds of the stage's income as its upgrade's price says.
// An ExtraBallRewardedButtonManager on the same object decides when the free path is offered.
#pragma once

#include "economy/upgrades/UpgradeButton.h"

class BallsManager;
class EarnedMoneyAmountCalculator;
class ExtraBallRewardedButtonManager;

class SpecialBallButtonManager : public UpgradeButton {
public:
    // Which income the price is measured in: at rest, at top speed, or between the two.
    enum class GetValueType { Min, Max, Average };

    engine::Ref<BallsManager> ballsManager;
    engine::Ref<::Upgrade> upgradeData;
    engine::Ref<EarnedMoneyAmountCalculator> amountCalculator;
    GetValueType getValueType = GetValueType::Min;
    // Fixed between loads, openings of the offer and purchases.
    int cost = 0;

    void CalculateCost();
    bool IsUpgradable() const;
    float GetAmountOfMoneyToUse() const;
    // What the ball that was last bought would cost at today's income.
    float GetPreviousCost() const;

    engine::Ref<::Upgrade> UpgradeData() override { return upgradeData; }
    void SetupButton() override;
    void Upgrade() override;

    void OnCreate() override;
    void OnEnable() override;

private:
    bool IsOnSale() const;

    engine::Ref<ExtraBallRewardedButtonManager> _extraBallRewardedButtonManager;
    // The upgrade's level when `cost` was worked out.
    int level = -1;
};
