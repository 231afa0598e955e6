/*
 * Finds an upgrade by stage and type, with the current stage as the default. A miss gives an empty
 * reference and not an error, so callers must test the result.
 */
#include "economy/upgrades/UpgradeInfoManager.h"

#include <algorithm>

#include "template/flow/SceneController.h"
#include "template/upgrades/Upgrade.h"

using namespace engine;

Ref<Upgrade> UpgradeInfoManager::GetUpgrade(int levelIndex, UpgradeType upgradeType) const {
    if (levelIndex >= std::ssize(levelUpgradeInfos)) {
        return nullptr;
    }
    const auto& upgrades = levelUpgradeInfos[levelIndex].upgrades;
    // The first match wins; a second upgrade of the same type in one table is not found.
    const auto found =
        std::ranges::find(upgrades, upgradeType, [](const Ref<Upgrade>& upgrade) { return upgrade->upgradeType; });
    return found == upgrades.end() ? nullptr : *found;
}

Ref<Upgrade> UpgradeInfoManager::GetUpgrade(UpgradeType upgradeType) const {
    return GetUpgrade(SceneController::CurrentStage(), upgradeType);
}
