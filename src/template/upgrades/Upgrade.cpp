/*
 * Answers what an upgrade costs and gives by looking up the saved level in the table. Row `level -
 * 1` describes the level reached and row `level` the next one, and all lookups go through `Row`,
 * which clamps the index. `Apply` pays, raises the level in the save and then signals; the table
 * itself changes only in `UpdateAllData`.
 */
#include "template/upgrades/Upgrade.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "template/flow/SceneController.h"
#include "template/save/SaveManager.h"

using namespace engine;

int Upgrade::GetCurrentLevel() const {
    return GetCurrentLevel(SceneController::CurrentStage());
}

int Upgrade::GetCurrentLevel(int stage) const {
    return SaveManager::Instance()->GetUpgradeLevelByUpgradeType(upgradeType, stage);
}

float Upgrade::GetCurrentValue() const {
    const int level = GetCurrentLevel();
    const auto levelsBeyondTable = static_cast<float>(std::max<std::ptrdiff_t>(level - std::ssize(upgradeData), 0));
    return Row(level - 1).value * std::pow(valueChangeMultiplierEachUpgrade, levelsBeyondTable);
}

int Upgrade::CalculateUpgradeCost() const {
    return CalculateUpgradeCost(SceneController::CurrentStage());
}

// At level 3 this reads row 3, which describes level 4.
int Upgrade::CalculateUpgradeCost(int stage) const {
    return Row(GetCurrentLevel(stage)).cost;
}

int Upgrade::GetPreviousCost() const {
    return Row(GetCurrentLevel() - 1).cost;
}

int Upgrade::CalculateNextMasterLevel() const {
    return Row(GetCurrentLevel()).level;
}

int Upgrade::GetCurrentMasterLevel() const {
    return SaveManager::Instance()->GetUpgradeMasterLevel(upgradeType, SceneController::CurrentStage());
}

bool Upgrade::IsMaxLevelReached() const {
    return maxLevel > 0 && levelNecessary && GetCurrentLevel() >= maxLevel;
}

// A balance that equals the cost is enough.
bool Upgrade::IsUpgradable() const {
    return !IsMaxLevelReached() && SaveManager::Instance()->GetMoney() >= static_cast<float>(CalculateUpgradeCost());
}

// The cost and the master level must both be read before the level rises, since afterwards they
// would be those of a later row. `Upgraded` comes last, so its listeners see the new level.
void Upgrade::Apply(int amount, bool free) {
    SaveManager& save = *SaveManager::Instance();
    if (!free) {
        save.SpendMoney(static_cast<float>(CalculateUpgradeCost()));
    }
    save.IncreaseUpgradeLevelByUpgradeType(upgradeType, amount, CalculateNextMasterLevel(),
                                           SceneController::CurrentStage());
    Upgraded();
}

void Upgrade::UpdateAllData() {
    for (UpgradeData& row : upgradeData) {
        row.cost = SaturateToInt(priceConstant * static_cast<float>(row.cost));
        row.value *= valueConstant;
    }
}

// The empty check must come first: with no rows the upper bound would be -1, below the lower one,
// which `clamp` does not allow. In a table of 10 rows, index -1 gives row 0 and index 12 gives row
// 9.
const UpgradeData& Upgrade::Row(int index) const {
    if (upgradeData.empty()) {
        throw std::logic_error("The upgrade \"" + upgradeName + "\" has no rows.");
    }
    return upgradeData[std::clamp(index, 0, static_cast<int>(upgradeData.size()) - 1)];
}
