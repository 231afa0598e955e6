// The walking character: what it carries, and its way to the saved balance.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "stackkit/stacks/StackController.h"

class Money;
class PlayerController;
class Upgrade;

class Player : public engine::Component {
public:
    // The first on this object or below it.
    engine::Ref<Tolva::Packages::StackController> _stackController;
    engine::Ref<PlayerController> _playerController;
    // The values of its rows are walking speeds.
    engine::Ref<Upgrade> MovementSpeedUpgrade;
    // For the scene to apply.
    engine::Ref<Upgrade> StackCapacityUpgrade;

    engine::Signal<> MoneyCollected;
    engine::Signal<> MoneySpent;

    void CollectMoney(const Money& money);
    // False, with no change, when the balance is short.
    bool SpendMoney(int amount);
    // Throws a pooled coin, for show.
    void Send3DMoneyTo(engine::Vector3 target) const;
    // Flies the topmost item of those types away for good. False when there is none at hand.
    bool SendStackableTo(Tolva::Packages::Stack::Types types, engine::Vector3 targetPos, engine::Vector3 targetRot,
                         engine::Handler<> onComplete) const;

    // A level beyond the table walks at the last row's speed.
    void UpdateSpeedFromSave() const;
    void LoadUpgrades() const { UpdateSpeedFromSave(); }
    // Looks up the carried stack again.
    void ReadTruck();

    void OnCreate() override { ReadTruck(); }
    void OnEnable() override;
    void OnUpdate() override;

private:
    engine::Ref<Tolva::Packages::Stack> stack;
};
