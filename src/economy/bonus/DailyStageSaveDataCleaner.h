// Forgets the bonus stages' upgrades, balls, progress and passive income on every load, so that a run starts fresh and
// pays nothing once it is over. The ordinary stages need one too, since a run may end with the game being closed.
#pragma once

#include <vector>

#include "engine/core/Component.h"

class EarnedMoneyAmountCalculator;

class DailyStageSaveDataCleaner : public engine::Component {
public:
    engine::Ref<EarnedMoneyAmountCalculator> earnedMoneyAmountCalculator;
    // All above those of the ordinary stages.
    std::vector<int> bonusStageIndexes;

    void CleanData();

    void OnEnable() override;
};
