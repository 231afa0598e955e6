// Which upgrades belong to which stage.
#pragma once

#include <vector>

#include "template/Singleton.h"
#include "template/upgrades/UpgradeType.h"

class Upgrade;

struct LevelUpgradeInfo {
    std::vector<engine::Ref<Upgrade>> upgrades;
};

class UpgradeInfoManager : public Tolva::Singleton<UpgradeInfoManager> {
public:
    // By stage index.
    std::vector<LevelUpgradeInfo> levelUpgradeInfos;
    // The tables that a remote preset may put in a stage's place.
    std::vector<LevelUpgradeInfo> upgradeInfos;

    // None when the stage has no table, or its table no such upgrade.
    engine::Ref<Upgrade> GetUpgrade(int levelIndex, UpgradeType upgradeType) const;
    engine::Ref<Upgrade> GetUpgrade(UpgradeType upgradeType) const;

    // These two throw on an index beyond their list.
    const LevelUpgradeInfo& GetUpgradeInfo(int index) const { return upgradeInfos.at(index); }
    void SetUpgradeInfo(int level, const LevelUpgradeInfo& upgradeInfo) { levelUpgradeInfos.at(level) = upgradeInfo; }
};
