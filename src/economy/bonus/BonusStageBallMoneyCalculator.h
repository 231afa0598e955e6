// Sizes a bonus ball's pay by what the player's next upgrades cost, so that a run is worth playing on every stage.
#pragma once

#include "template/Singleton.h"

class BonusStageTimerManager;
class EarnedMoneyAmountCalculator;
class LevelUpgradesManager;

class BonusStageBallMoneyCalculator : public Tolva::Singleton<BonusStageBallMoneyCalculator> {
public:
    engine::Ref<LevelUpgradesManager> levelUpgradesManager;
    engine::Ref<EarnedMoneyAmountCalculator> earnedMoneyAmountCalculator;
    engine::Ref<BonusStageTimerManager> bonusStageTimerManager;
    // A run with this many balls, bounces of each in a second, and income multiplier pays for `constant` upgrades.
    int estimatedBallCount = 10;
    float estimatedSpeed = 1.5f;
    float estimatedIncome = 1.5f;
    float constant = 5;
    float minRevenueFromBall = 1;

    // For one bounce, before the income multiplier. 0 until the save is loaded.
    float calculatedMoneyAmount = 0;

    void CalculateRevenueOfBall();

    void OnEnable() override;
};
