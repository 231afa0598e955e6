// One upgrade that money buys: a table of costs and values. The level reached lives in the save, by stage, so the same
// upgrade answers differently on each stage. Every level starts at 1. A table without rows throws when it is asked.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "template/upgrades/UpgradeType.h"

// Row i describes level i + 1.
struct UpgradeData {
    int cost = 0;  // of reaching the level; that of the first row is never paid
    float value = 0;
    int level = 0;  // the master level that is stored with the purchase
};

class Upgrade : public engine::Object {
public:
    // Applied to the rows by `UpdateAllData`, and by nothing else.
    float priceConstant = 1;
    float valueConstant = 1;
    UpgradeType upgradeType{};
    std::string upgradeName;
    std::string upgradeDescription;
    // No cap when it is 0 or less, or while `levelNecessary` is off.
    int maxLevel = 0;
    bool levelNecessary = true;
    // Beyond the table the value grows by this factor a level, while the cost stays that of the last row.
    float valueChangeMultiplierEachUpgrade = 1;
    std::vector<UpgradeData> upgradeData;
    // At the end of every `Apply`.
    engine::Signal<> Upgraded;

    int GetCurrentLevel() const;
    int GetCurrentLevel(int stage) const;
    float GetCurrentValue() const;
    // Of the next level.
    int CalculateUpgradeCost() const;
    int CalculateUpgradeCost(int stage) const;
    // Of the level reached.
    int GetPreviousCost() const;
    int CalculateNextMasterLevel() const;
    int GetCurrentMasterLevel() const;
    bool IsMaxLevelReached() const;
    // Below the cap, and affordable.
    bool IsUpgradable() const;

    // Raises the level by `amount` for the price of the next one. It checks neither the balance nor the cap.
    void Apply(int amount, bool free);
    // Each call multiplies the rows again.
    void UpdateAllData();

private:
    // The nearest row that the table has.
    const UpgradeData& Row(int index) const;
};
