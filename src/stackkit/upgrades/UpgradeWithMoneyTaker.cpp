#include "stackkit/upgrades/UpgradeWithMoneyTaker.h"

#include "stackkit/money/MoneyTaker.h"
#include "template/save/SaveManager.h"
#include "template/upgrades/Upgrade.h"

void UpgradeWithMoneyTaker::UpdateCost() const {
    moneyTaker->TargetAmount = upgrade->CalculateUpgradeCost();
}

void UpgradeWithMoneyTaker::UpdateStatus() {
    if (!upgrade) {
        return;
    }
    if (upgrade->IsMaxLevelReached()) {
        DeActivate();
        return;
    }
    Activate();
    UpdateCost();
    // The station's text and bar follow only what is paid, so they are told of the new price this way.
    moneyTaker->SetTaken(moneyTaker->Taken);
    moneyTaker->SetProgress(moneyTaker->GetProgress());
}

void UpgradeWithMoneyTaker::Upgrade() {
    if (!upgrade || upgrade->IsMaxLevelReached()) {
        return;
    }
    SaveManager& save = *SaveManager::Instance();
    const float funds = save.GetMoney() + static_cast<float>(moneyTaker->Taken);
    if (funds >= static_cast<float>(upgrade->CalculateUpgradeCost())) {
        // Back into the balance, so that this is an ordinary purchase and is not reported as a free one.
        save.SetMoney(funds);
        moneyTaker->SetTaken(0);
        Upgrader::Upgrade();
    }
}

void UpgradeWithMoneyTaker::OnCreate() {
    moneyTaker = GetComponent<MoneyTaker>();
}
