// The numbers that the stages are paced by, read once from upgrades.json, stages.json and offline.json.
#pragma once

#include <memory>
#include <vector>

#include "economy/offline/LoginController.h"
#include "economy/progress/InitialBallCountManager.h"
#include "economy/upgrades/UpgradeInfoManager.h"

namespace engine {
class DataNode;
}

class StageTables {
public:
    // These three are by stage index, bonus stages included. On a bonus stage a cost is a wait in seconds.
    std::vector<LevelUpgradeInfo> upgrades;
    std::vector<LevelInitialBallsInfo> initialBalls;
    std::vector<LevelInactiveBallLevelForNewLevelAchievedPopUp> quietBallLevels;
    std::vector<int> progressTargets;

    // What the remote presets choose from for the first stage.
    std::vector<LevelUpgradeInfo> alternativeUpgrades;
    // Its costs are seconds of income, so it serves every stage.
    engine::Ref<Upgrade> specialBall;

    std::vector<OfflineIncomeConstantsInfo> offlineTiers;
    int maxOfflineIncome = 0;

    StageTables();
    ~StageTables();

private:
    void ReadUpgrades(const engine::DataNode& file);
    void ReadStages(const engine::DataNode& file);
    void ReadOfflineIncome(const engine::DataNode& file);
    LevelUpgradeInfo ReadTable(const engine::DataNode& table, bool withMerge);
    Upgrade& ReadUpgrade(const engine::DataNode& node, UpgradeType type, std::string name, std::string description);

    std::vector<std::unique_ptr<Upgrade>> owned;
};
