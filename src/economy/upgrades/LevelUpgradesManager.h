// How dear the player's next upgrades are, which is what a bonus stage sizes its pay by.
#pragma once

#include <vector>

#include "economy/upgrades/UpgradeInfoManager.h"

using LevelUpgrades = LevelUpgradeInfo;

class LevelUpgradesManager : public engine::Component {
public:
    // By stage index.
    std::vector<LevelUpgrades> levelUpgrades;

    // The unlocked stage with the dearest next upgrade; of equals, the earlier.
    int GetExpensiveLevel() const;
    // 0 for a stage without upgrades.
    float GetAverageOfLevelUpgrade(int levelIndex) const;
    float GetExpensiveLevelsAverage() const { return GetAverageOfLevelUpgrade(GetExpensiveLevel()); }
};
