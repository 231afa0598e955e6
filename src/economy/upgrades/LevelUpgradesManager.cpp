/*
 * Prices each upgrade at its own stage. The stage is picked by its single dearest upgrade, not by
 * its mean, which is taken only afterwards.
 */
#include "economy/upgrades/LevelUpgradesManager.h"

#include "economy/upgrades/AverageCost.h"
#include "template/save/SaveManager.h"

using namespace engine;

int LevelUpgradesManager::GetExpensiveLevel() const {
    const int unlocked = SaveManager::Instance()->GetUnlockedSceneIndex();
    int dearestStage = 0;
    int dearestCost = 0;
    // The second bound covers a save that has unlocked more stages than the table lists.
    for (int stage = 0; stage <= unlocked && stage < std::ssize(levelUpgrades); ++stage) {
        for (const Ref<Upgrade>& upgrade : levelUpgrades[stage].upgrades) {
            // Strictly greater keeps the earlier of equals: dearest costs of 50, 80 and 80 on
            // stages 0, 1 and 2 give stage 1.
            if (const int cost = upgrade->CalculateUpgradeCost(stage); cost > dearestCost) {
                dearestCost = cost;
                dearestStage = stage;
            }
        }
    }
    return dearestStage;
}

float LevelUpgradesManager::GetAverageOfLevelUpgrade(int levelIndex) const {
    return AverageCost(levelUpgrades.at(levelIndex).upgrades, levelIndex);
}
