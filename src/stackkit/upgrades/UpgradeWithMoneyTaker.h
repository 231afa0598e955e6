// Sells an upgrade through the pay station on the same object. It is shown, and priced, while a level can be bought.
#pragma once

#include "stackkit/upgrades/Upgrader.h"

class MoneyTaker;

class UpgradeWithMoneyTaker : public Upgrader {
public:
    void UpdateCost() const;
    void UpdateStatus() override;
    // What the station has taken counts toward the price, so a level that was paid there costs nothing more.
    void Upgrade() override;

    void OnCreate() override;

private:
    engine::Ref<MoneyTaker> moneyTaker;
};
