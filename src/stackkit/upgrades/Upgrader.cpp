/*
 * Ties an object's visibility to the level of its upgrade. OnStart sets it once and then listens
 * to the manager, whose signal leads back to UpdateStatus. That method is virtual, so a subclass
 * can turn the rule round.
 */
#include "stackkit/upgrades/Upgrader.h"

#include "economy/upgrades/UpgradeManager.h"
#include "template/upgrades/Upgrade.h"

bool Upgrader::isUpgradable() const {
    return upgrade && upgrade->IsUpgradable();
}

void Upgrader::UpgradeApplied(::Upgrade& applied) {
    // Compared by type, so another Upgrade object of the same type counts too.
    if (upgrade && applied.upgradeType == upgrade->upgradeType) {
        UpdateStatus();
    }
}

void Upgrader::UpdateStatus() {
    if (!upgrade) {
        return;
    }
    if (upgrade->IsMaxLevelReached()) {
        Activate();
    } else {
        DeActivate();
    }
}

void Upgrader::Upgrade() {
    if (isUpgradable()) {
        UpgradeManager::Instance()->Upgrade(*upgrade, false, false);
    }
}

void Upgrader::OnStart() {
    UpdateStatus();
    UpgradeManager::Instance()->UpgradeApplied.Add({this, &Upgrader::UpgradeApplied});
}
