// Every upgrade, however it is paid for, goes through here.
#pragma once

#include "template/Singleton.h"

class Upgrade;

class UpgradeManager : public Tolva::Singleton<UpgradeManager> {
public:
    engine::Signal<::Upgrade&> UpgradeApplied;

    // Does nothing at the last level. It does not test the balance: the caller does.
    // With `free` nothing is charged, and the purchase is reported as rewarded.
    void Upgrade(::Upgrade& upgrade, bool free, bool bonusStage);
};
